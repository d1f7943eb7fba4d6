#pragma once
// Les exceptions de l'impression, le bloc d'identité de l'élève en tête des bulletins et des
// courriels, le corps HTML d'un courriel de bulletin ou de relevé (données XML de la carte passées par
// une feuille de style du programme), une case à cocher changée sans son événement et la forme HTML d'une couleur.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/xml/XmlDocument.h"
#include "recordstore/Stockage.h"
#include "print/device/UtilitairesImpression.h"

namespace tvl {

struct TDonneesBulletin;
struct ContexteReleve;

// Toute erreur d'impression.
class EExceptionImpression : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};
// Une erreur déjà signalée à l'utilisateur : l'appelant finit sans rien dire.
class EExceptionImpressionAnnoncee : public EExceptionImpression {
public:
    using EExceptionImpression::EExceptionImpression;
};
// L'utilisateur a interrompu l'impression.
class EExceptionImpressionInterruption : public EExceptionImpressionAnnoncee {
public:
    using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};

// L'élève courant des tables, tel que le bloc d'identité et les courriels le lisent ; sans table des
// élèves, personne.
struct EleveCourantPourImpression {
    std::string Nom;  // au format d'affichage 3
    std::string Classe;  // la classe courante
    bool Feminin = false;
    TDateTime DateNaissance = 0;
    std::string NumeroNational;
    bool Redoublant = false;
    std::string Regime;  // libellé, vide sans régime
};
EleveCourantPourImpression LireEleveCourantPourImpression();

void DateNaissanceTexte(std::string& texte);
void RegimeEleveTexte(std::string& texte);
void BlocIdentiteEleve(bool avecNaissance, bool avecNumeroNational, bool avecRedoublant, bool avecRegime, std::string& texte);

// Le courriel : son objet et les lignes de son corps.
struct TCourrielHtml {
    std::string Sujet;
    std::vector<std::string> Corps;
};
// Le corps d'un courriel à partir de données écrites par l'appelant sous la racine ; faux (courriel
// inchangé) quand les données ne s'écrivent pas ou que la transformation échoue.
using TDonneesCourriel = std::function<bool(XmlElement racine, const TPeriodeImprimee&)>;
bool PreparerCourrielBulletin(TCourrielHtml& courrier, const std::string& message, const TDonneesCourriel& donnees);
// Les lignes d'identité sont celles que demande le modèle du relevé (numéro national, redoublant, régime).
bool PreparerCourrielReleve(TCourrielHtml& courrier, const std::string& message, const TDonneesCourriel& donnees,
                            const std::array<bool, 3>& identite);
// Le courriel de la carte préparée de l'élève courant : faux, rien d'envoyé, pour une carte sans
// maquette ou sans service. Les matières sous le libellé que l'imprimé choisit.
bool PreparerCourrielBulletin(TCourrielHtml& courrier, const std::string& message, TDonneesBulletin& carte,
                              bool libelleLongMatiere);
// Le courriel du relevé calculé de l'élève courant.
bool PreparerCourrielReleve(TCourrielHtml& courrier, const std::string& message, ContexteReleve& releve,
                            bool libelleLongMatiere);
// La feuille de style "MAIL_BULLETIN" ou "MAIL_RELEVE" ; vide pour un autre nom.
std::string RessourceCourriel(const std::string& nom);

// Qui un courriel de l'établissement atteint : une adresse, et l'accord d'en recevoir. La règle des
// comptes, des exemplaires des bulletins et des relevés.
inline bool JoignableParCourriel(bool accord, const std::string& adresse) { return accord && !adresse.empty(); }
struct Responsables;
// Le responsable (0 ou 1) de la famille reçoit les bulletins ; le second n'existe pas quand le
// premier est responsable unique.
bool ResponsableDestinataireBulletin(const Responsables& r, int rang);

// L'adresse de l'élève (numéro d'enregistrement) elle-même : vrai quand il existe, son consentement
// au courriel et son adresse alors remplis.
bool ContactEleve(uint32_t eleve, bool& consentement, std::string& courriel);

// La table temporaire des destinataires : une ligne par élève et classe (ou groupe), chacun par sa
// position dans l'index des noms de sa table.
struct LigneDestinataire {
    uint32_t Eleve;
    uint32_t Classe;
    uint32_t Groupe;
};
constexpr uint32_t kIndexEleveClasse = 1, kIndexClasseEleve = 2, kIndexEleveGroupe = 3, kIndexGroupeEleve = 4;
// Les genres de destinataires demandés.
constexpr uint32_t kDestinatairesResponsables = 2, kDestinatairesEleves = 8;

// Libère une table précédente puis en crée une vide.
void CreerTableEleves();
void LibererTableEleves();
// Nulle hors d'une création.
TTableStockage* TableElevesDestinataires();
// mode 0 : les élèves choisis dans les classes choisies ; 1 : les élèves des classes choisies ;
// 2 : les élèves de toutes les classes, par nom. Sur [debut, fin] ; curseurs remis en place.
void RemplirElevesClasses(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionClasses,
                          int32_t mode, double debut, double fin);
void RemplirElevesGroupes(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionGroupes,
                          int32_t mode, double debut, double fin);
void CompterDestinataires(uint32_t& respAvecCourriel, uint32_t& respSansCourriel, uint32_t& elevesAvecCourriel,
                          uint32_t& elevesSansCourriel, uint32_t& respDestinataires, uint32_t& elevesAvecFiche);
bool DestinatairesAvecCourrielClasses(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionClasses,
                                      int32_t mode, uint32_t destinataires, double debut, double fin);
bool DestinatairesAvecCourrielGroupes(const std::vector<uint32_t>& selectionEleves, const std::vector<uint32_t>& selectionGroupes,
                                      int32_t mode, uint32_t destinataires, double debut, double fin);

void CocherSansEvenement(vcl::TCheckBox* caseACocher, bool etat);
void CouleurEnTexteHtml(vcl::TColor couleur, std::string& texte);

} // namespace tvl
