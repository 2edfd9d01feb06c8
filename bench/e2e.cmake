# The collector end to end, as a black box: starts the built ostrel (and
# nfcapd, when installed) as a child process and sends it datagrams over
# loopback. It reads its own flags before Google Benchmark's, so it has its
# own main() and links no collector library.
add_executable(e2e_bench ${CMAKE_CURRENT_LIST_DIR}/e2e_bench.cpp)
target_link_libraries(e2e_bench PRIVATE benchmark::benchmark Threads::Threads)
add_dependencies(e2e_bench ostrel)
