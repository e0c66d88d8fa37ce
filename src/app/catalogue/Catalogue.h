#pragma once

// Everything a window needs to read lesson catalogues.
#include "app/catalogue/CatalogueDocument.h"
#include "app/catalogue/CatalogueError.h"
#include "app/catalogue/CatalogueLookup.h"
#include "app/catalogue/CatalogueNames.h"
#include "app/catalogue/CatalogueText.h"
#include "app/catalogue/FillListFromCatalogue.h"
#include "app/catalogue/StepListIndex.h"
