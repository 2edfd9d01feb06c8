ostrel_bench(logger_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/logger_bench.cpp DEPS ostrel_logger)
