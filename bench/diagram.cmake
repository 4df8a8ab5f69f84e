# The curve overlay next to the model step it follows in the recompute pipeline.
add_executable(bench_diagram ${CMAKE_CURRENT_LIST_DIR}/bench_diagram.cpp)
target_link_libraries(bench_diagram PRIVATE sw_diagram benchmark::benchmark)
