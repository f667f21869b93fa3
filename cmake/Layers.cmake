# add_object_library(<target> <sources>...)
# Whoever links it gets every object file, so a type that only data names is never dropped by the linker.
function(add_object_library target)
  add_library(${target} STATIC ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
  target_link_libraries(${target} PUBLIC fenlowe_common)
  target_link_options(${target} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${target}>,--no-whole-archive")
  target_precompile_headers(${target} REUSE_FROM fenlowe_common)
endfunction()

# check_includes(<target> <folder> <allowed>...)
# Fails the build of <target> if a file under <folder> includes a header of ours from outside the <allowed> folders.
function(check_includes target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
  string(REPLACE "/" "-" stamp ${name})
  set(stamp ${CMAKE_BINARY_DIR}/layers/${stamp}.checked)
  set(check ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake)
  list(JOIN ARGN "," allowed)
  add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${check} COMMENT "Checking the includes of ${name}"
                     COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} -DALLOWED=${allowed}
                             -DSTAMP=${stamp} -P ${check})
  target_sources(${target} PRIVATE ${stamp})
endfunction()

# add_layer(<name> [ON <layer>...] [LIBRARIES <library>...])
# Builds src/<name>, and fails the build if it includes a layer that it does not stand on.
function(add_layer name)
  cmake_parse_arguments(arg "" "" "ON;LIBRARIES" ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  set(allowed ${name})
  foreach(lower IN LISTS arg_ON)
    list(APPEND allowed ${LAYERS_OF_${lower}})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set(LAYERS_OF_${name} ${allowed} PARENT_SCOPE)

  add_object_library(fenlowe_${name} ${files})
  check_includes(fenlowe_${name} ${folder} ${allowed})
  list(TRANSFORM arg_ON PREPEND fenlowe_)
  target_link_libraries(fenlowe_${name} PUBLIC ${arg_ON} PRIVATE ${arg_LIBRARIES})
endfunction()

# add_program(<target> <sources>... LINK <library>...)
function(add_program target)
  cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
  add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${arg_LINK})
  target_precompile_headers(${target} REUSE_FROM fenlowe_common)
  target_compile_definitions(${target} PRIVATE FENLOWE_VERSION="${PROJECT_VERSION}"
                                               FENLOWE_DEVELOPMENT=$<BOOL:${FENLOWE_DEVELOPMENT}>)
endfunction()
