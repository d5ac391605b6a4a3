// The DOS code pages 437 and 850 next to Windows-1252.
//
// Text exports can be written in a DOS code page and DOS-coded import files are
// read back; Qt has no codec for these code pages, so they are plain tables here.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace wellar {

enum class DosCodepage { Cp437, Cp850 };

// Unicode character that a byte stands for in the code page (below 128: ASCII).
QChar dosZeichen(DosCodepage cp, uint8_t byte);
QString fromDos(DosCodepage cp, const QByteArray& bytes);

// Byte of a character in the code page, or -1 when the code page lacks it.
int dosCode(DosCodepage cp, QChar ch);
// Whole text; characters the code page lacks become `ersatz`.
QByteArray toDos(DosCodepage cp, const QString& text, char ersatz = '?');

// Windows-1252 code of a character, or -1 when Windows-1252 lacks it. The five
// codes the code page leaves unassigned answer for the control character of the
// same number, as fromCp1252 reads them.
int cp1252Code(QChar ch);

} // namespace wellar
