# One slider event in the window, from setValue to the painted paint box,
# next to the model step it contains.
add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp)
target_include_directories(bench_ui PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_ui PRIVATE sw_ui benchmark::benchmark)
