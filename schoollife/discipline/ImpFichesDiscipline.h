#pragma once
// The sheets of the punishment and sanction entry views: one sheet per listed punishment or
// sanction, two columns (labels, values), each sheet from the top of a page; a sheet that runs over
// a page starts the next one with its title marked as continued. Opened by the print command while
// an entry view is current, with the view's request; it reads no screen.
//
// The rows are built once as values (a pure layout over the rows per page and a text cutter), then
// copied into the row table the report reads by number.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TFormateurColonne;
class TQRVCLImprimante;

// A printed row's kind.
enum : uint8_t { kFicheImpVide = 0, kFicheImpTitre = 1, kFicheImpEntete = 2, kFicheImpLibelle = 3 };

struct LigneImpFicheDiscipline {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<255> Libelle; // title, heading or label
    ShortString<255> Valeur;  // value; the right part of a heading
};

// How the sheets are laid out.
struct ReglesFichesDiscipline {
    uint32_t LignesParPage = 0;
    // The lines of a text over the value column, word-wrapped, one paragraph per line break; at
    // least one line.
    std::function<std::vector<std::string>(const std::string& texte)> Couper;
};

// The rows of the sheets being made.
class ConstructionFichesDiscipline {
public:
    ConstructionFichesDiscipline(std::vector<LigneImpFicheDiscipline>& lignes, const ReglesFichesDiscipline& regles);
    // A sheet's title row and its two blank rows; the title is repeated, marked as continued, on
    // every page the sheet runs over.
    void DebuterFiche(const std::string& titre);
    void Vide();
    void Entete(const std::string& libelle, const std::string& valeur = "");
    void Ligne(const std::string& libelle, const std::string& valeur);
    // The label row with the text's first line, then a row per further line.
    void BlocTexte(const std::string& libelle, const std::string& texte);
    // Blank rows up to the page's end, so that the next sheet starts a page.
    void TerminerFiche();
    uint32_t Nombre() const { return uint32_t(lignes_.size()); }

private:
    bool FinDePage() const;
    LigneImpFicheDiscipline& Nouvelle(uint8_t genre);
    // A content row: at a page's end the title again first.
    LigneImpFicheDiscipline& Contenu(uint8_t genre);
    void Titre(bool suite);

    std::vector<LigneImpFicheDiscipline>& lignes_;
    const ReglesFichesDiscipline& regles_;
    std::string titre_;
};

// The text itself when it holds something other than blanks, else " - ".
std::string TexteOuTiretFiche(const std::string& texte);

// What a punishment's sheet says, read from the base (or given by a test).
struct TextesFichePunition {
    uint8_t Genre = 4; // the nature's kind: 0 exclusion from the course .. 4 other
    std::string Nature, Eleve, Classe;
    std::string Date, Heure;                  // the date notified; an exclusion's hour
    std::string Demandeur, FonctionDemandeur; // civility and name; function
    std::string Duree, Motif, Circonstances, Travail;
    std::string DateProgrammation, HeureProgrammation, Salle;
    std::string Surveillant, FonctionSurveillant; // civility and name; function
    uint8_t Etat = 0; // 0 to do, 1 done, 2 not done
    std::string DateRealisation, Commentaire;
};
struct TextesFicheSanction {
    uint8_t Genre = 0; // the nature's kind: 0 warning .. 4 own
    std::string Nature, Eleve, Classe;
    std::string Date, Agent; // who gave it, civility first
    std::string Motif, Duree, Commentaire;
};

// A sanction's period on its sheet: a temporary exclusion "du dd/mm [après-midi] au dd/mm" or
// "le dd/mm [matin|après-midi]" under a day, a definitive one its start as "dd/mm/yy"; else empty.
std::string TexteDureeSanctionFiche(uint8_t genre, double debut, double fin, float duree, uint8_t demiJourneeDebut);

// The texts of a record under that pupil and class; none when one of them no longer exists.
std::optional<TextesFichePunition> LireTextesFichePunition(uint32_t punition, uint32_t eleve, uint32_t classe);
std::optional<TextesFicheSanction> LireTextesFicheSanction(uint32_t sanction, uint32_t eleve, uint32_t classe);

void AjouterFichePunition(ConstructionFichesDiscipline& k, const TextesFichePunition& t);
void AjouterFicheSanction(ConstructionFichesDiscipline& k, const TextesFicheSanction& t);

// A row of the entry view's list.
struct ElementFicheDiscipline {
    uint32_t Evenement = 0; // the punishment or sanction
    uint32_t Eleve = 0;
    uint32_t Classe = 0;
};

// What the entry view gives the printout when it opens it.
struct DemandeImpFichesDiscipline {
    bool Punitions = true;
    std::vector<ElementFicheDiscipline> Lignes; // the list's rows, in its order
    std::vector<uint32_t> Selection;            // positions from 1 of its selected rows
};
// The current entry view's request (AffSaisiePunition.cpp, AffSaisieSanction.cpp).
DemandeImpFichesDiscipline DemandeImpFichesPunitionsEcran();
DemandeImpFichesDiscipline DemandeImpFichesSanctionsEcran();

// The fewest rows a page must hold: a title and its two blank rows leave room for a content row.
constexpr uint32_t kLignesParPageMinFiches = 4;

class TFicheImpSaisiePunitionSanction : public vcl::TForm {
public:
    explicit TFicheImpSaisiePunitionSanction(DemandeImpFichesDiscipline demande, QWidget* owner = nullptr);
    ~TFicheImpSaisiePunitionSanction() override;

    TQRVCLImprimante* QRVCLImprimante = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when the list has no row: said instead of the form.
    std::string Erreur;
    const DemandeImpFichesDiscipline Demande;
    ResultatPassage DernierPassage;

    const char* ClePunitionOuSanction() const;
    void FormShow();
    void FormClose();
    void QRVCLImprimanteInitialiserLesParametres();
    void QRVCLImprimanteClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one; true when printed.
    bool Imprimer(bool apercu);
    // The list's rows the radios choose, in order.
    std::vector<ElementFicheDiscipline> ElementsAImprimer() const;
    const std::vector<LigneImpFicheDiscipline>& Lignes() const { return construites_; }

private:
    void Remplir(uint32_t lignesParPage);
    void Dessiner(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    TLignesImpression<LigneImpFicheDiscipline> lignes_;
    std::vector<LigneImpFicheDiscipline> construites_;
    std::unique_ptr<TFormateurColonne> formateur_;
    double largeurs_[2] = {0, 0}; // millimetres
};

// The print command's answers while an entry view is current (requeteSeule: only whether it is
// concerned); the views answer them (AffSaisiePunition.cpp, AffSaisieSanction.cpp).
bool LancerImpressionFichesPunitions(bool requeteSeule);
bool LancerImpressionFichesSanctions(bool requeteSeule);

void InitialiserImpFichesDiscipline();
void FinaliserImpFichesDiscipline();

} // namespace tvl
