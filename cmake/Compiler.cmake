if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Fen Lowe needs clang 19 or later (g++ 12 destroys temporaries inside a co_await too early). "
                      "Use a preset, or run scripts/build.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -Wnon-virtual-dtor -Wimplicit-fallthrough
                    # The same seed gives the same game whatever the optimiser would like to fuse.
                    -ffp-contract=off
                    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld)
# On 32-bit ARM the system's file calls otherwise fail with EOVERFLOW wherever a number of theirs passes 32 bits: a
# folder's place cookies on ext4, an inode on a large disk, a file past 2 GiB.
add_compile_definitions(_FILE_OFFSET_BITS=64)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>") # Thin: no copies of the object files.
set(CMAKE_CXX_ARCHIVE_FINISH "")

if(FENLOWE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
