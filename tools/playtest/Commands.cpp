#include "playtest/Commands.h"

#include "playtest/Monkey.h"
#include "playtest/Observe.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace playtest {
namespace {

using Answer = nlohmann::ordered_json;

/// The words of a command, taken one at a time.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    template <class T>
    T Next(std::string_view what) {
        T value{};
        if (!(_words >> value) || (!_words.eof() && !std::isspace(_words.peek())))
            throw Error("Expected {}", what);
        return value;
    }

    int Count() {
        const int count = Next<int>("a whole number from 0 up");
        return count >= 0 ? count : throw Error("Expected a whole number from 0 up");
    }
    int CountOr(int fallback) { return (_words >> std::ws).eof() ? fallback : Count(); }
    Vector2 Point() { return {Next<float>("two numbers"), Next<float>("two numbers")}; }

    std::string Rest(std::string_view what) {
        std::string rest;
        return std::getline(_words >> std::ws, rest) ? rest : throw Error("Expected {}", what);
    }

private:
    std::istringstream _words;
};

Answer Until(Session& session, Arguments& arguments) {
    const auto kind = arguments.Next<std::string>("\"state\" or \"widget\"");
    if (kind != "state" && kind != "widget")
        throw Error("Expected \"state\" or \"widget\"");
    const auto name = arguments.Next<std::string>("a name");
    const int patience = arguments.CountOr(Session::kPatience);
    return {{"frames", kind == "state" ? session.UntilState(name, patience) : session.UntilWidget(name, patience)}};
}

Answer Run(Session& session, Arguments arguments) {
    const auto command = arguments.Next<std::string>("a command");
    if (command == "until")
        return Until(session, arguments);
    if (command == "observe")
        return Observe(session);
    if (command == "log")
        return {{"lines", session.TakeLog()}};

    if (command == "step")
        session.Step(arguments.Count());
    else if (command == "tap")
        session.Tap(arguments.Next<std::string>("the name of a widget"));
    else if (command == "down")
        session.Down(arguments.Point());
    else if (command == "move")
        session.Move(arguments.Point());
    else if (command == "up")
        session.Up();
    else if (command == "type")
        session.Type(arguments.Rest("some text"));
    else if (command == "shot")
        session.Shot(arguments.Rest("a file name"));
    else if (command == "monkey")
        Monkey(session, arguments.Count());
    else
        throw Error("Unknown command {}", command);
    return Answer::object();
}

} // namespace

std::string RunCommand(Session& session, const std::string& line) {
    Answer answer{{"ok", true}};
    try {
        answer.update(Run(session, Arguments(line)));
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

} // namespace playtest
