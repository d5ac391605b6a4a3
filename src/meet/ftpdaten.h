// The FTP access files live in meetdata (ftpzugang.h), so the helper programs read
// them too; this header keeps the names the meet dialogs use.
#pragma once

#include "ftpzugang.h"

namespace wellar::meet {

using wellar::entwirreZugangszeile;
using wellar::ftpDateiInhalt;
using wellar::FtpPasswortSpeicher;
using wellar::FtpZugang;
using wellar::kFtpIni;
using wellar::kFtpStd;
using wellar::leseFtpDatei;
using wellar::schreibeFtpDatei;
using wellar::verwuerfeZugangszeile;

} // namespace wellar::meet
