# Writes the sample archives into OUT and compares them byte for byte with the committed ones.
#   cmake -DTOOL=... -DSOURCE=<repo> -DOUT=<dir> -P compare.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} ${SOURCE}/tools/avatar-sample/avatars.json ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "avatar-sample failed: ${result}")
endif()
foreach(file data/sample/Quillmoor/abassets/femalemodel.ab data/sample/Quillmoor/abassets/femaletarget.ab
             data/sample/Quillmoor/abassets/malemodel.ab data/sample/Quillmoor/abassets/maletarget.ab
             assets/objects/FemaleModel.ab assets/objects/FemaleTarget.ab
             assets/objects/MaleModel.ab assets/objects/MaleTarget.ab)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${file} ${SOURCE}/${file} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${file} differs from what tools/avatar-sample writes; run it and commit the result")
  endif()
endforeach()
