/*
 * Turns one line of text into a call on the session and its outcome into one JSON object. The
 * line's words sit in a single stream that each handler consumes from left to right, so the order
 * in which a handler reads its arguments is the syntax of its command. Run chooses the handler by
 * the first word and hands back the fields particular to that command. RunCommand merges these
 * behind "ok", or, when something throws a standard exception on the way, answers with the message
 * instead.
 */
#include "playtest/Commands.h"

#include "playtest/Ads.h"
#include "playtest/Monkey.h"
#include "playtest/Observe.h"
#include "playtest/Play.h"
#include "playtest/Steering.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace playtest {
namespace {

using Answer = nlohmann::ordered_json;

/// The words of a command, taken one at a time.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    // Reads a word and checks that it was used up. Asked for an int, "12abc" yields 12 but leaves
    // "a" next, so it is refused. The end of the line is tested first because isspace is false for
    // the end marker, which would refuse the last word.
    template <class T>
    T Next(std::string_view what) {
        T value{};
        if (!(_words >> value) || (!_words.eof() && !std::isspace(_words.peek())))
            throw Error("Expected {}", what);
        return value;
    }

    // A number too large for an int fails in the extraction, "3.5" fails because the point is left
    // over, and a negative one is refused here.
    int Count() {
        const int count = Next<int>("a whole number from 0 up");
        return count >= 0 ? count : throw Error("Expected a whole number from 0 up");
    }
    // Falls back only when nothing but blanks is left. A word that is there but is no valid count
    // still throws, so a typing error does not pass for the default.
    int CountOr(int fallback) { return (_words >> std::ws).eof() ? fallback : Count(); }
    // Braces evaluate their parts from left to right, so x is the word before y.
    Vector2 Point() { return {Next<float>("two numbers"), Next<float>("two numbers")}; }

    /// Whether the next word, which must be one of the two, is the first.
    bool Either(std::string_view first, std::string_view second) {
        const std::string expected = fmt::format(R"("{}" or "{}")", first, second);
        const auto word = Next<std::string>(expected);
        return word == first || word == second ? word == first : throw Error("Expected {}", expected);
    }

    // Keeps the blanks inside and after the text, as in a file name of two words, and drops those
    // before it. Nothing but blanks counts as missing.
    std::string Rest(std::string_view what) {
        std::string rest;
        return std::getline(_words >> std::ws, rest) ? rest : throw Error("Expected {}", what);
    }

private:
    std::istringstream _words;
};

// Reads, for example, "until state Menu 300". The last number is the most frames to wait and may
// be left out.
Answer RunUntil(Session& session, Arguments& arguments) {
    const bool isState = arguments.Either("state", "widget");
    const auto name = arguments.Next<std::string>("a name");
    const int patience = arguments.CountOr(Session::kPatience);
    return {{"frames", isState ? session.UntilState(name, patience) : session.UntilWidget(name, patience)}};
}

// The two numbers lie on the ground plane: "walk 3 -2" makes for x 3, y 0, z -2. They are read
// into a local first, since the order in which a call's arguments are evaluated is not fixed and
// CountOr must read after them.
Answer RunWalk(Session& session, Arguments& arguments) {
    const Vector2 place = arguments.Point();
    return {{"frames", Walk(session, {place.x, 0, place.y}, arguments.CountOr(Session::kPatience))}};
}

EMode ModeOf(Arguments& arguments) {
    return arguments.Either("hide", "seek") ? EMode::Hide : EMode::Seek;
}

EStyle StyleOf(Arguments& arguments) {
    return arguments.Either("careful", "idle") ? EStyle::Careful : EStyle::Idle;
}

// Starts from an explicit array so that no matches give [] and not null.
Answer MatchesAnswer(const std::vector<MatchResult>& results) {
    Answer matches = Answer::array();
    for (const MatchResult& match : results) {
        matches.push_back({{"segment", match.segment},
                           {"mode", match.mode == EMode::Hide ? "hide" : "seek"},
                           {"won", match.won},
                           {"seconds", match.seconds},
                           {"keys", match.keys},
                           {"rescues", match.rescues},
                           {"cages", match.cages}});
    }
    return {{"matches", matches}};
}

// Reads, for example, "play 3 seek careful". The count and the mode go into locals so that they
// leave the stream before the style does.
Answer RunPlay(Session& session, Arguments& arguments) {
    const int count = arguments.Count();
    const EMode mode = ModeOf(arguments);
    return MatchesAnswer(Play(session, count, mode, StyleOf(arguments)));
}

Answer RunMatch(Session& session, Arguments& arguments) {
    const EMode mode = ModeOf(arguments);
    return MatchesAnswer({PlayMatch(session, mode, StyleOf(arguments))});
}

Answer RunBench(Session& session, Arguments& arguments) {
    const auto spread = [](const BenchResult::Spread& times) {
        return Answer{{"median", times.median}, {"p99", times.p99}, {"max", times.max}};
    };
    const BenchResult result = Bench(session, arguments.Count());
    Answer passes = Answer::object();
    // Each pass gets an entry, also when it drew nothing. The enumerator's value is its index in
    // drawsByPass.
    for (const ERenderPass pass : EnumValues<ERenderPass>())
        passes[std::string(EnumName(pass))] = result.drawsByPass[static_cast<std::size_t>(pass)];
    return {{"logicMs", spread(result.logicMs)},
            {"renderMs", spread(result.renderMs)},
            {"drawCalls", result.drawCalls},
            {"drawsByPass", passes},
            {"triangles", result.triangles}};
}

// Commands with something to tell return at once from the first group. Those in the chain below
// act on the session and share the empty answer at the end.
Answer Run(Session& session, Arguments arguments) {
    const auto command = arguments.Next<std::string>("a command");
    if (command == "until")
        return RunUntil(session, arguments);
    if (command == "walk")
        return RunWalk(session, arguments);
    if (command == "play")
        return RunPlay(session, arguments);
    if (command == "match")
        return RunMatch(session, arguments);
    if (command == "bench")
        return RunBench(session, arguments);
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
    else if (command == "adfault")
        SetAdFault(session, arguments.Next<std::string>("a fault"));
    else if (command == "monkey")
        Monkey(session, arguments.Count());
    else
        throw Error("Unknown command {}", command);
    // An object and not null, because the caller's update throws on a value that is no object.
    return Answer::object();
}

} // namespace

std::string RunCommand(Session& session, const std::string& line) {
    Answer answer{{"ok", true}};
    try {
        // The command's fields follow "ok", as ordered_json keeps the order of insertion.
        answer.update(Run(session, Arguments(line)));
    } catch (const std::exception& error) {
        // Replaces the whole answer, so "ok": true cannot stay beside an error. What the command
        // had done to the session before it threw is not undone.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line. This runs outside the try, and by default
    // dump throws on text that is not valid UTF-8; replace puts a substitute character there
    // instead.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

} // namespace playtest
