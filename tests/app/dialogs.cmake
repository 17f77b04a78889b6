zorvane_add_test(app_dialog_tests GUI
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog_test_main.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/formsender_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/passworddialogs_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/passwordchecks_test.cpp
  LIBS zorvane_app Qt6::Test)
