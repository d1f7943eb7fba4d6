#pragma once
// The user account a staff member logs in as: its group and its code in two combo boxes, and its
// password as the staff identity page shows it.
#include <cstdint>
#include <string>

class QComboBox;

namespace tvl {

// No item chosen, then the name of every user group of that kind, in record order.
void RemplirComboGroupesUtilisateurs(QComboBox* combo, uint8_t genre);
// The code of every user whose group (server profile "Bidon") is the named one, in record order,
// the guest and the web account left out; the groups' position kept.
void RemplirComboUtilisateursDuGroupe(QComboBox* combo, const std::string& nomGroupe);
// utilisateur: a record number of the users table, 0 for none (both combos emptied, the password
// text emptied). The password text: unchanged for the default password, else the password itself
// for an administrator and "*****" for anyone else. genreGroupe: the kind of the user's group.
void AfficherCompteUtilisateurAgent(uint32_t utilisateur, QComboBox* utilisateurs, QComboBox* groupes,
                                    std::string& motDePasse, uint8_t& genreGroupe);

} // namespace tvl
