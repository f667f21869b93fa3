# Fails if a file under FOLDER includes a header of ours from outside the folders in ALLOWED (a comma-separated list).
# Ours are the folders of src/, tools/ and tests/, however the include is spelt: "game/X.h", <game/X.h>, # include, or
# a path that climbs out with "..". A bare "X.h" is a file beside the includer.
string(REPLACE "," "|" allowed ${ALLOWED})
file(GLOB ours LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/src/* ${ROOT}/tools/* ${ROOT}/tests/*)
list(FILTER ours EXCLUDE REGEX "\\.")
list(TRANSFORM ours REPLACE "^[^/]+/" "")
list(JOIN ours "|" ours)

set(directive "^[ \t]*#[ \t]*include[ \t]*")
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
set(failures 0)
foreach(path IN LISTS files)
  file(STRINGS ${path} includes REGEX "${directive}(\"|<(${ours})/)")
  list(FILTER includes EXCLUDE REGEX "${directive}\"((${allowed})/[^.]+|[^/.]+)\\.h\"")
  if(includes)
    message(SEND_ERROR "${path} may include only from ${ALLOWED}: ${includes}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} files include what their folder does not stand on")
endif()
file(WRITE ${STAMP} "")
