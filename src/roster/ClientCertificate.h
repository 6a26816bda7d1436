// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbin {

// Makes a learner's client certificate with openssl: a new key and a certificate whose
// common name is the login role, signed by the school's CA for `days` days, written as
// postgresql.key (mode 0600) and postgresql.crt into the folder (made when missing). Empty
// text when it worked, else what failed. The CA's files are looked at before openssl reads
// them.
QString makeClientCertificate(const QString& caCertificate, const QString& caKey, const QString& login,
                              const QString& folder, int days = 400);

}  // namespace zorbin
