#pragma once
// Connection of a station to a shared base: its user record and pairs, the loading of every table,
// the user's settings file; and the way out.
#include <cstdint>
#include <functional>
#include <string>

#include "recordstore/NetFile.h"

namespace tvl {

extern uint8_t MotifRefus;     // 3: written by a newer version
extern bool BaseAnterieure;


bool ReseauConnecter(const std::function<void(bool* modeFichiersParTable)>& avantChargement, const std::string& texteAttente);
void ReseauDeconnecter(const std::function<void()>& rappel);
void ReseauAjouterPaires(const std::string& nom);
void ReseauRetirerPaires(const std::string& nom);
void ReseauChargerParametresUtilisateur();
void ReseauEnregistrerParametresUtilisateur();

// The folder's file system honours the locks that keep stations apart (probed once per folder).
bool VerrousFiablesPourBase(const std::string& cheminBase, std::string* pourquoi);

void InitialiserNetConnexion();
void FinaliserNetConnexion();

} // namespace tvl
