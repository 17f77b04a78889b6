# The senders and their file.
target_sources(zorvane_model PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/UnitSenderInfo.cpp ${CMAKE_CURRENT_SOURCE_DIR}/UnitSenderInfo.h
  ${CMAKE_CURRENT_SOURCE_DIR}/SenderFile.cpp ${CMAKE_CURRENT_SOURCE_DIR}/SenderFile.h)
