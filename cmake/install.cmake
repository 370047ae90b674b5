# `cmake --install` lays out what the hall starts: the program folder with the client, the web
# engine's module beside it (when built), its props plug-in under plugin/tools, chat.ini and rule.ini, and the shared sound folders in
# common/ beside it (the client reads them as ../common). For trying the installed client: the
# test server and the stand-in hall in tools/, and in hall/ the hall folder they give it (the
# goods catalogue, without which the client ends, and the goods pictures).
set(LUODUI_INSTALL_PROGRAM_DIR luodui CACHE STRING "The program folder below the install prefix")

install(TARGETS luodui RUNTIME DESTINATION ${LUODUI_INSTALL_PROGRAM_DIR})
if(TARGET luodui_web)
  install(TARGETS luodui_web LIBRARY DESTINATION ${LUODUI_INSTALL_PROGRAM_DIR})
endif()
install(TARGETS propdll LIBRARY DESTINATION ${LUODUI_INSTALL_PROGRAM_DIR}/plugin/tools)
install(FILES ${LUODUI_PROGRAM_DIR}/chat.ini ${LUODUI_PROGRAM_DIR}/rule.ini
  DESTINATION ${LUODUI_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${LUODUI_COMMON_DIR}/ DESTINATION common)
install(TARGETS luodui_server luodui_hall RUNTIME DESTINATION tools)
install(DIRECTORY ${LUODUI_HALL_DIR}/ DESTINATION hall)
