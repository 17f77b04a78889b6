zorvane_add_test(model_sender_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/senderfile_test.cpp LIBS zorvane_model)
