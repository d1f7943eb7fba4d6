#pragma once
// Les données d'un bulletin ou d'un relevé de notes en XML, sous la racine d'un courriel : options
// d'affichage, services imbriqués par parent, appréciations, attestations, signataire, orientation,
// vie scolaire et moyennes générales. Les chiffres et les textes sont ceux de la carte préparée
// (PreparerBulletinEleve) ou du relevé calculé (CalculerReleveEleve), jamais recalculés : le
// courriel dit ce que dit le papier. Les feuilles "MAIL_BULLETIN" et "MAIL_RELEVE" lisent ce
// vocabulaire.
#include "platform/xml/XmlDocument.h"

namespace tvl {

struct TDonneesBulletin;
struct ContexteReleve;

// Faux, sans rien écrire, pour une carte sans maquette ou sans service : aucun courriel ne part.
// libelleLongMatiere : le libellé des matières que l'imprimé choisit.
bool XmlDonneesBulletin(XmlElement racine, TDonneesBulletin& carte, bool libelleLongMatiere = false);
// Faux, sans rien écrire, pour un relevé sans élève ni classe.
bool XmlDonneesReleve(XmlElement racine, ContexteReleve& releve, bool libelleLongMatiere = false);

// Le titre de la colonne de moyenne de la période (codes 1 à 5) : "Moy. T1"… "Moy. S2" ; vide sinon.
const char* IntitulePeriodeXml(uint32_t periode);

} // namespace tvl
