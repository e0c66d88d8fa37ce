/*
 * Loads the XML catalogue named by the current picture category and returns the ChineseName values
 * of its list entries. Any failure leaves the document cleared.
 */
#include "pictures/PictureCategory.h"

#include "windows/AppState.h"
#include "windows/Services.h"
#include "catalogue/Catalogue.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

QStringList ReadPictureCategory(const Services &services, CatalogueDocument &document)
{
    const QString file =
        services.data.resolve(QStringLiteral("Data\\XML\\") + services.state.PictureCategory + QStringLiteral(".xml"));
    try {
        // An empty resolved path raises the same error as a failed load, so both go through one
        // recovery path.
        if (file.isEmpty())
            throw CatalogueError(QStringLiteral("no such category: ") + services.state.PictureCategory);
        document.load(file);
        return CatalogueValues(document, QStringLiteral("list"), QStringLiteral("ChineseName"), NameForm::Plain);
    } catch (const CatalogueError &error) {
        qCDebug(lcLumikid) << "pictures: no category:" << error.message();
        // The document is cleared so that no half-loaded catalogue stays behind for later lookups.
        document.clear();
        return {};
    }
}
