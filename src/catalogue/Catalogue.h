#pragma once

// Everything a window needs to read lesson catalogues.
#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/FillListFromCatalogue.h"
#include "catalogue/StepListIndex.h"
