# One slider event through the whole pipeline (model, fit, readouts, overlay).
add_executable(bench_program ${CMAKE_CURRENT_LIST_DIR}/bench_program.cpp)
target_link_libraries(bench_program PRIVATE sw_program benchmark::benchmark)
