#pragma once
// The save parts. SaveToRegistry (part) writes, and a record table's CopyPart copies, the
// fields of one part; each property page of a record edits its own part. A record
// knows the parts of its family only.
enum EnumSavePart : unsigned int
{
    PART_ALL = 0,          // every field
    PART_SHOW_DIALOG = 1,  // the show-dialog flag
    // The screen-capture destinations.
    PART_MAIN = 2,          // the fields of a one-page destination
    PART_TIMING = 3,        // duration and frequency
    PART_FIRST_OF_TWO = 4,  // Email, Fax and Web: the fields of their first page
    PART_SECOND_OF_TWO = 5, // and of their second
    // The recording and playing records of the capture kinds.
    PART_FIRST_PAGE = 2,
    PART_SECOND_PAGE = 3,
    PART_THIRD_PAGE = 4,
};
