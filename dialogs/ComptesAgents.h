#pragma once
// Le compte d'utilisateur sous lequel se connecte un membre du personnel : son groupe et son code dans
// deux listes déroulantes, et son mot de passe tel que le montre la fiche d'identité du personnel.
#include <cstdint>
#include <string>

class QComboBox;

namespace tvl {

// Aucun élément choisi, puis le nom de chaque groupe d'utilisateurs de ce genre, dans l'ordre des
// enregistrements.
void RemplirComboGroupesUtilisateurs(QComboBox* combo, uint8_t genre);
// Le code de chaque utilisateur dont le groupe (profil serveur "Bidon") est celui nommé, dans l'ordre
// des enregistrements, sauf l'invité et le compte web ; la position des groupes gardée.
void RemplirComboUtilisateursDuGroupe(QComboBox* combo, const std::string& nomGroupe);
// utilisateur : un numéro d'enregistrement de la table des utilisateurs, 0 pour aucun (les deux listes
// vidées, le texte du mot de passe vidé). Le texte du mot de passe : inchangé pour le mot de passe par
// défaut, sinon "*****" pour tous, administrateur compris : un mot de passe n'est jamais montré.
// genreGroupe : le genre du groupe de l'utilisateur.
void AfficherCompteUtilisateurAgent(uint32_t utilisateur, QComboBox* utilisateurs, QComboBox* groupes,
                                    std::string& motDePasse, uint8_t& genreGroupe);

} // namespace tvl
