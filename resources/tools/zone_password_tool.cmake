# The tool that writes a zone-password file for a boot medium (and for the
# tests that read one back).
add_executable(zone_password_file ${CMAKE_SOURCE_DIR}/resources/tools/zone_password_file.cpp)
target_link_libraries(zone_password_file PRIVATE processor)
set_target_properties(zone_password_file PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
