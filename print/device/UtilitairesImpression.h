#pragma once
// Les outils des pages que l'impression des bulletins et des relevés dessine elle-même : marges et
// échelle A4, dessin avec les marges sur la destination, hauteurs de police, libellé de la période
// imprimée, nombres en dixièmes. Les clés de ses textes commencent par "TvlPrUtl".
#include <QComboBox>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

// La période que l'impression des bulletins imprime : genre 0 toutes les notes, 1 l'année, 2 un
// trimestre ou semestre (numéro 1 à 5), 3 des dates, 4 une période de la table des périodes.
struct TPeriodeImprimee {
    int32_t Genre = 1;
    int32_t Numero = 0;
    TDateTime Debut = 0, Fin = 0;
    std::string NomPeriode;
};

// Genres de ressource d'une impression de bulletins.
constexpr int32_t kRessourceMatieres = 1, kRessourceProfesseurs = 2, kRessourceClasses = 3, kRessourceGroupes = 4,
                  kRessourceEleves = 5;

// Géométrie de la page, en pixels de l'imprimante une fois mise à l'échelle.
extern int32_t MargeGauche, MargeHaute, MargeDroite, MargeBasse;
extern int32_t DecalageX;
extern int32_t HauteurPoliceCourante;
extern int32_t HauteurPoliceMesure;

void TexteBandeauEditeur(std::string& texte);
void AjouterLibellePeriode(std::string& texte, bool avecAnnee);
void DixiemesEnTexte(uint32_t n, std::string& texte);
int32_t TexteEnDixiemes(const std::string& texte);
void ExtraireLigne(std::string& texte, std::string& ligne);
int32_t PositionSeparateur(const std::string& texte, bool& estRetourChariot);
void SelectionnerElementCombo(QComboBox* combo, const std::string& texte, int32_t indiceDefaut);

void AjusterEchelleA4(int32_t& taille);
void DefinirOrientationPortrait(bool portrait);
void DefinirHauteurPolice(int32_t h);
void AjusterLargeurTexte(const std::string& texte, int32_t largeur);
int32_t HauteurTexteLignes(int32_t largeur, const std::string& texte);
void DeplacerVers(int32_t x, int32_t y);
void TracerVers(int32_t x, int32_t y);
void TracerLigneHorizontale(int32_t x1, int32_t x2, int32_t y);
void TracerCadre(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void RemplirZone(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
void RectAvecMarges(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, vcl::TRect& rect);
void EcrireTexteA(int32_t x, int32_t y, const std::string& texte);
void EcrireTexteDansRect(const vcl::TRect& rect, int32_t dx, int32_t dyBas, int32_t angle, uint32_t format,
                         const std::string& texte);

// Les dates de la période imprimée (l'année scolaire quand l'état n'en donne pas).
void DatesPeriodeImprimee(double& debut, double& fin);

// Les comptes qui disent combien de documents une impression produira ; curseurs remis en place.
uint32_t CompterElevesClasses(bool selection);
uint32_t CompterElevesGroupes(bool selection);
// genre 4 le professeur courant, 5 le groupe courant, 6 la classe courante (avec ses services de groupes).
bool ARessourceServices(int32_t genre);
uint32_t CompterRessourcesAvecServices(int32_t genre);
uint32_t MatiereCompterMatieresServices();
uint32_t ProfesseurCompterMatieresServices();
uint32_t GroupeCompterMatieresServices();
uint32_t ClasseCompterMatieresServices();
uint32_t CompterMatieresRessources(bool variante);
uint32_t CompterMatieresClassesSelectionnees(bool variante);
// portee 2 tous les enregistrements, 1 les extraits, 0 la sélection de l'impression.
uint32_t NombreDocuments(int32_t portee);

} // namespace tvl
