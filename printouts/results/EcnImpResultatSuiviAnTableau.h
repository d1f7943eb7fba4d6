#pragma once
// Les tableaux du suivi pluriannuel (Ctrl+P sur le suivi de l'onglet des résultats), un par genre du
// suivi : élèves, anciens élèves, niveaux et classes, matières d'équivalence, professeurs. Pour
// chaque ressource, les années scolaires en colonnes, un bloc de trois lignes par rangée du suivi,
// le bloc de la moyenne générale et le graphe des moyennes. Une ressource dont les années ne tiennent
// pas en largeur part sur des pages côte à côte, une qui a plus de rangées qu'une page sur des pages
// l'une sous l'autre, chacune reprenant l'en-tête de la ressource. Les chiffres sont ceux du suivi
// (tables/notes/TvlAffNoteHistorique.h), recalculé ressource par ressource dans le contexte propre à
// l'impression : celui de l'écran n'est ni touché ni rafraîchi.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "results/history/DemandeImpSuiviPluriannuel.h"
#include "tables/ShortString.h"
#include "tables/notes/TvlAffNoteHistorique.h"

namespace tvl {

class TQRVCLImprimante;

constexpr size_t kAnneesImpSuivi = 32;

// Les genres de ligne du tableau d'un élève (et d'un ancien élève).
constexpr uint8_t kImpSuiviVide = 0, kImpSuiviTitre = 1, kImpSuiviAnnees = 2, kImpSuiviClasses = 3, kImpSuiviMatiere = 4,
                  kImpSuiviMatiereClasse = 5, kImpSuiviGenerale = 6, kImpSuiviGeneraleClasse = 7;
// Ceux des tableaux des classes, des matières et des professeurs.
constexpr uint8_t kImpSuiviRangee = 3, kImpSuiviSeconde = 4, kImpSuiviRangeeGenerale = 5;

struct TLigneSuiviPluriannuel {
    uint32_t Numero;
    uint8_t Genre;
    uint8_t EstRegroupement;
    uint8_t NombreTextes;
    uint8_t NombreGraphe;
    ShortString<80> Libelle;
    // un texte par colonne d'année de la page, et l'année de chacun
    std::array<ShortString<40>, kAnneesImpSuivi> Textes;
    std::array<uint32_t, kAnneesImpSuivi> AnneesTextes;
    // les notes de toutes les années de la ressource, sur la page qui porte le graphe
    std::array<ShortString<12>, kAnneesImpSuivi> NotesGraphe;
    std::array<uint32_t, kAnneesImpSuivi> AnneesGraphe;
};

// Ce que l'impression lit du suivi d'une ressource, textes faits.
struct RangeeImpSuivi {
    std::string Libelle;
    bool Regroupement = false;
    std::vector<TNote> Moyennes;       // une par année
    std::vector<TNote> MoyennesClasse; // genres élève
    std::vector<std::string> Secondes; // la seconde ligne, une par année (autres genres)
};
struct SuiviImp {
    std::string Titre;
    std::vector<uint32_t> Annees;     // croissantes
    std::vector<std::string> Classes; // genres élève : la classe de chaque année
    std::vector<RangeeImpSuivi> Rangees;
    std::vector<TNote> Generales, GeneralesClasse;
};

// Le plan d'un passage : les lignes, et pour chaque page ses colonnes d'année et son graphe.
struct PlanImpSuivi {
    std::vector<TLigneSuiviPluriannuel> Lignes;
    std::vector<uint32_t> ColonnesParPage;
    std::vector<uint8_t> GraphesParPage;
};

// Les colonnes d'année que tient une largeur utile (dixièmes de millimètre) : 425 pour la première,
// 250 chacune ; 0 en dessous de 675.
uint32_t ColonnesAnneesImpSuivi(double largeurUtile);

// La hauteur d'une barre du graphe pour le texte d'une note : -1 sans note (pas de barre), 0 pour une
// note spéciale (une barre à plat), sinon la note.
double ValeurGrapheImpSuivi(const std::string& texte);

// Les lignes d'un passage pour R lignes par page et A colonnes d'année, un genre du suivi.
class ConstructionImpSuiviPluriannuel {
public:
    ConstructionImpSuiviPluriannuel(uint8_t type, uint32_t lignesParPage, uint32_t colonnes);
    // Les pages d'une ressource de D années (D peut être 0 : le graphe seul), le graphe en plus quand
    // demandé.
    void AjouterRessource(const SuiviImp& s, uint32_t annees, bool graphe);
    PlanImpSuivi Plan;

private:
    bool TableauEleve() const;
    TLigneSuiviPluriannuel& Ajouter(uint8_t genre);
    void Entete(uint32_t t, uint32_t y);
    // r : la rangée, nullptr pour la moyenne générale.
    void Bloc(uint32_t t, uint32_t y, const RangeeImpSuivi* r, bool graphe);
    void CompleterPage();

    const uint8_t type_;
    const uint32_t r_, a_;
    const SuiviImp* s_ = nullptr;
    uint32_t d_ = 0;
};

// Le suivi d'une ressource, construit dans `contexte` (rendu courant le temps du calcul, l'ancien
// rendu après), étape par étape comme l'écran le fait pour ce genre, dans un contexte de calcul
// gardé ; puis ses textes.
SuiviImp CalculerSuiviImp(ContexteSuiviPluriannuel& contexte, uint8_t type, const RessourceImpSuivi& ressource);

class TFicheImpResultatSuiviAnTableau : public vcl::TForm {
public:
    TFicheImpResultatSuiviAnTableau(DemandeImpSuiviPluriannuel demande, QWidget* owner = nullptr);
    // La construction du lot des documents d'un élève (élèves seulement) : la fiche cachée, le mode
    // de son panneau (1 intégré, 2 silencieux) ; `lot` donne les élèves à chaque passage.
    TFicheImpResultatSuiviAnTableau(QWidget* owner, uint8_t mode, std::function<DemandeImpSuiviPluriannuel()> lot);
    ~TFicheImpResultatSuiviAnTableau() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::string Erreur;
    DemandeImpSuiviPluriannuel Demande;
    uint8_t Type() const { return Demande.Type; }
    // Le lot : l'élève imprimé seul (0 : ceux du panneau), et « Sélection » plutôt que l'extraction.
    uint32_t EleveLot = 0;
    bool RessourceSelectionLot = true;
    // Bouton 1 aperçu, 2 impression, 3 fermeture ; un élève seul ou 0. Vrai quand les pages ont été
    // préparées.
    bool ImprimerSuiviPluriannuel(uint32_t bouton, uint32_t eleve);

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    ResultatPassage DernierPassage;
    PlanImpSuivi DernierPlan; // pour les essais

private:
    uint32_t Colonnes() const;
    std::vector<RessourceImpSuivi> Ressources() const;
    void Remplir(uint32_t lignesParPage);
    void Peindre(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);
    void PeindreGraphe(TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, uint32_t fond);

    TLignesImpression<TLigneSuiviPluriannuel> lignes_;
    PlanImpSuivi plan_;
    uint32_t parPage_ = 1;
    uint32_t couleurRegroupement_ = 0x00FFFFFF;
    std::function<DemandeImpSuiviPluriannuel()> lot_;
};

// La commande d'impression du suivi : la fiche du genre de l'écran, sous le droit d'imprimer.
bool LancerImpResultatSuiviAnTableau(bool requeteSeule);

void InitialiserImpResultatSuiviAnTableau();
void FinaliserImpResultatSuiviAnTableau();

} // namespace tvl
