# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a bounded time over a copy of its seed corpus, and fails on any
# finding: a crash, an input that ran past the per-input timeout, one that used too much
# memory, or a sanitizer report.
#
#   cmake -DFUZZER=<target> -DSEEDS=<seed corpus> -DDICTIONARY=<file> -DWORK=<folder>
#         -DSECONDS=<n> -P RunFuzzer.cmake
#
# FG_FUZZ_SECONDS in the environment overrides SECONDS. The working corpus WORK/corpus keeps
# what earlier runs found, so that each run goes on from there; findings land in
# WORK/findings, named by libFuzzer (crash-..., timeout-..., oom-..., leak-...).

foreach(variable FUZZER SEEDS DICTIONARY WORK SECONDS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "RunFuzzer.cmake needs -D${variable}=...")
    endif()
endforeach()
if(DEFINED ENV{FG_FUZZ_SECONDS})
    set(SECONDS $ENV{FG_FUZZ_SECONDS})
endif()
if(NOT SECONDS MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "FG_FUZZ_SECONDS must be a whole number of seconds, not '${SECONDS}'")
endif()

file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/findings)
file(GLOB seeds ${SEEDS}/*)
file(COPY ${seeds} DESTINATION ${WORK}/corpus)

# Each input gets 10 seconds and 2 GiB; the decoders take microseconds and kilobytes, so
# either limit means a hang or a runaway allocation. The outer bound catches a fuzzer that
# does not stop by itself.
math(EXPR outer "${SECONDS} + 120")
execute_process(
    COMMAND ${FUZZER}
        -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
        -dict=${DICTIONARY} -print_final_stats=1 -artifact_prefix=${WORK}/findings/
        ${WORK}/corpus
    RESULT_VARIABLE result
    TIMEOUT ${outer})
if(NOT result STREQUAL "0")
    file(GLOB findings ${WORK}/findings/*)
    message(FATAL_ERROR "${FUZZER} found a fault (${result}). The inputs: ${findings}\n"
        "Run one again with: ${FUZZER} <input>")
endif()
