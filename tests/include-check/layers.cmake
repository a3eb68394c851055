# Two layers for the include check's own test: high may use low, not back.
set(LAYERS low high)
set(DIR_low low)
set(REACH_low)
set(DIR_high high)
set(REACH_high low)
