#pragma once
// Les exceptions de l'impression, le bloc d'identité de l'élève en tête des bulletins et des
// courriels, le corps HTML d'un courriel de bulletin ou de relevé (données XML passées par une feuille
// de style du programme), une case à cocher changée sans son événement et la forme HTML d'une couleur.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/xml/XmlDocument.h"
#include "print/device/UtilitairesImpression.h"

namespace tvl {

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

// L'élève courant, tel que le bloc d'identité et les courriels le lisent ; sans les tables, personne.
struct EleveCourantPourImpression {
    std::string Nom;  // au format d'affichage 3
    std::string Classe;
    bool Feminin = false;
    TDateTime DateNaissance = 0;
    std::string NumeroNational;
    bool Redoublant = false;
    std::string Regime;  // libellé, vide sans régime
};
// Ce que les courriels lisent des tables, de l'impression des bulletins et de la publication web ;
// sans eux, un élève vide, tous les interrupteurs éteints et des données vides.
struct DonneesPourCourriels {
    std::function<EleveCourantPourImpression()> EleveCourant = [] { return EleveCourantPourImpression{}; };
    // Naissance, numéro national, redoublement, régime.
    std::function<std::array<bool, 4>()> IdentiteBulletin = [] { return std::array<bool, 4>{}; };
    // Numéro national, redoublement, régime.
    std::function<std::array<bool, 3>()> IdentiteReleve = [] { return std::array<bool, 3>{}; };
    // Écrivent sous "Racine" les données de l'élève courant pour la période imprimée.
    std::function<void(XmlElement racine, const TPeriodeImprimee&)> DonneesBulletin = [](XmlElement, const TPeriodeImprimee&) {};
    std::function<void(XmlElement racine, const TPeriodeImprimee&)> DonneesReleve = [](XmlElement, const TPeriodeImprimee&) {};
};
extern DonneesPourCourriels DonneesCourriels;

void DateNaissanceTexte(std::string& texte);
void RegimeEleveTexte(std::string& texte);
void BlocIdentiteEleve(bool avecNaissance, bool avecNumeroNational, bool avecRedoublant, bool avecRegime, std::string& texte);

// Le courriel : son objet et les lignes de son corps.
struct TCourrielHtml {
    std::string Sujet;
    std::vector<std::string> Corps;
};
// Faux (courriel inchangé) quand la transformation échoue.
bool PreparerCourrielBulletin(TCourrielHtml& courrier, const std::string& message);
bool PreparerCourrielReleve(TCourrielHtml& courrier, const std::string& message);
// La feuille de style "MAIL_BULLETIN" ou "MAIL_RELEVE" ; vide pour un autre nom.
std::string RessourceCourriel(const std::string& nom);

void CocherSansEvenement(vcl::TCheckBox* caseACocher, bool etat);
void CouleurEnTexteHtml(vcl::TColor couleur, std::string& texte);

} // namespace tvl
