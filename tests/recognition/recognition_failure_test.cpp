#include "recognition/recognition_fixture.h"
