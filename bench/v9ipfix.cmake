ostrel_bench(v9ipfix_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/v9ipfix_bench.cpp DEPS ostrel_decode)
