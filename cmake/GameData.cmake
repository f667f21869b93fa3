# The programs find their data in ../share/fenlowe, both in the build folder and once installed.
set(share ${CMAKE_BINARY_DIR}/share/fenlowe)
find_file(GAME_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED NO_CMAKE_FIND_ROOT_PATH)
file(COPY ${GAME_FONT} DESTINATION ${share}/fonts FOLLOW_SYMLINK_CHAIN)
file(RELATIVE_PATH assets ${share} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets} ${share}/assets SYMBOLIC)

install(DIRECTORY assets ${share}/fonts DESTINATION share/fenlowe)
install(FILES assets/sprites/window_icon.png DESTINATION share/pixmaps RENAME fenlowe.png)
install(FILES cmake/fenlowe.desktop DESTINATION share/applications)
