# Every generated table equals what its generator writes from the data files
# in cmake/generators/data: each generator runs into a scratch tree and the
# results are compared byte for byte with the committed sources.
set(scratch ${WORK}/generated)
file(REMOVE_RECURSE ${scratch})
set(tables
  linear src/linear/linear_tables.cpp
  pdf417 src/pdf417/codeword_patterns.cpp
  pdf417 src/pdf417/text_submodes.cpp
  qr src/qrcode/qr_tables.cpp)
foreach(folder linear pdf417 qrcode)
  file(MAKE_DIRECTORY ${scratch}/src/${folder})
endforeach()
foreach(generator linear pdf417 qr)
  execute_process(
    COMMAND ${PYTHON} ${SOURCE}/cmake/generators/generate_${generator}_tables.py
            ${SOURCE}/cmake/generators/data ${scratch}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "generate_${generator}_tables.py failed")
  endif()
endforeach()
set(different "")
list(LENGTH tables count)
math(EXPR last "${count} - 1")
foreach(i RANGE 1 ${last} 2)
  list(GET tables ${i} file)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/${file} ${scratch}/${file}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND different ${file})
  endif()
endforeach()
if(different)
  message(FATAL_ERROR "Differ from what their generators write: ${different}")
endif()
