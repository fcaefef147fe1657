[Version] 2.0
# MHz Z RI R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Network Data]
7 75 25
14 60 -10
[End]
