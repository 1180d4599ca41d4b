# The 3D actors' tests also run with the skinned-model label.
if(TEST test_actor_granny)
  set_property(TEST test_actor_granny APPEND PROPERTY LABELS gr2)
endif()
