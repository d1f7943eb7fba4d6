#pragma once
// Les comptes et les groupes que le produit ajoute à la base des utilisateurs : les comptes de la vie
// scolaire ("CE", "SU", "CO") avec leurs groupes et leurs droits, le compte de l'espace numérique
// ("ENT") et le profil serveur "Bidon" qui les reçoit tous. La base des utilisateurs les appelle par
// les fentes de AdministrationPourDonnees en complétant chaque chargement.
#include <string>

#include "admin/DroitsFonctionnels.h"

namespace tvl {

// Les comptes "CE", "SU", "CO" quand la table des utilisateurs était vide ; "ENT" toujours (sa
// création échoue sans bruit quand il existe).
void CreerComptesIntegres(bool tableVide);
// L'utilisateur courant est le compte de l'espace numérique.
bool EstCompteENT();
// Les cinq groupes du personnel, avec leur nature et leurs droits, quand la table était vide.
void CreerGroupesIntegres(bool tableVide);
void CreerProfilServeurBidon();
// Le profil serveur courant est "Bidon".
bool EstProfilBidon();
// Chaque compte prédéfini rejoint le groupe courant de la base, et avec tousLesComptes chaque compte
// du personnel le groupe de son code, pour le profil "Bidon" quand il existe.
void AffecterComptesIntegres(bool tousLesComptes);
// L'utilisateur courant est prédéfini ou porte le code "CE", "SU" ou "CO".
bool EstCompteIntegre();
// Le mot de passe (codé) de l'utilisateur courant, quels que soient ses drapeaux.
bool ChangerMotDePasseForce(const std::string& codeMotDePasse);
// Les droits d'un groupe du personnel d'après son nom ; un autre nom n'en a aucun.
void DroitsGroupeIntegre(const std::string& nom, EnsembleDroits& droits);

void InitialiserComptesIntegres();
void FinaliserComptesIntegres();

} // namespace tvl
