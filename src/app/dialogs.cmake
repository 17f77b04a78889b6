# The sender editor, the password prompts and the password checks.
set(ZORVANE_DIALOG_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/Cp932Validator.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Cp932Validator.h
  ${CMAKE_CURRENT_SOURCE_DIR}/DialogParts.cpp ${CMAKE_CURRENT_SOURCE_DIR}/DialogParts.h
  ${CMAKE_CURRENT_SOURCE_DIR}/UnitFormSender.cpp ${CMAKE_CURRENT_SOURCE_DIR}/UnitFormSender.h
  ${CMAKE_CURRENT_SOURCE_DIR}/UnitFormPasswordAuth.cpp ${CMAKE_CURRENT_SOURCE_DIR}/UnitFormPasswordAuth.h
  ${CMAKE_CURRENT_SOURCE_DIR}/UnitFormEditPassword.cpp ${CMAKE_CURRENT_SOURCE_DIR}/UnitFormEditPassword.h
  ${CMAKE_CURRENT_SOURCE_DIR}/PasswordChecks.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PasswordChecks.h)
