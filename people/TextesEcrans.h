#pragma once
// Le texte d'une clé de traduction pour un composant Qt (les textes des tables sont en 1252).
#include <QString>
#include <string>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

inline QString Texte(const std::string& cle) { return win::ToQString(TraduireCle(cle)); }

} // namespace tvl
