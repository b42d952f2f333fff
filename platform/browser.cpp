/*
 * Reads an address leniently with QUrl::fromUserInput, then hands a valid one to the desktop.
 */
#include "platform/browser.h"

#include <QDesktopServices>
#include <QUrl>

OSStatus OpenAddressInBrowser(const std::string& address)
{
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
    if (!url.isValid())
        return paramErr;
    return QDesktopServices::openUrl(url) ? noErr : ioErr;
}
