#pragma once
// The bar chart of marks: in each column one bar per pupil, as high as the pupil's mark on the scale,
// grouped by ranges of values; before each group a box counting the pupils per whole value; a marker of
// the class average over each group; a dark zone up to a reference value behind the bars. Every value
// comes from the events: the chart only lays out and paints.
#include <cstdint>
#include <vector>

#include "controls/VclGraphe.h"

namespace tvl {

class TVyxGrapheBarre;

struct TypeDecompteObjets {
    int32_t NombreNotes = 0;
    int32_t NombreGroupes = 0;
};

// 16-bit mark values: high byte whole units, low byte hundredths; from $FFF3 up, codes.
constexpr uint16_t kPremierCodeNote = 0xFFF3;
// "0.00": whole part, then hundredths.
std::string NoteGrapheEnTexte(uint16_t valeur);

// A shape of the chart's drawing area that knows its column and its index in the column.
class TObjetGraphe : public vcl::TGraphicControl {
public:
    TObjetGraphe(TVyxGrapheBarre* graphe, int colonne, int index);
    int Colonne, Index;

protected:
    TVyxGrapheBarre* graphe_;
};

class TObjetNote : public TObjetGraphe {
public:
    using TObjetGraphe::TObjetGraphe;
    void Paint() override;
    void DblClick() override;
    // Height of the bar for its value (0 for a code), and the band where the value is written.
    int HauteurBarre() const;
    vcl::TRect RectangleValeur();
};

class TObjetMoyenneObjet : public TObjetGraphe {
public:
    using TObjetGraphe::TObjetGraphe;
    void Paint() override;
};

class TLabelMultiNote : public vcl::TLabel {
public:
    explicit TLabelMultiNote(QWidget* parent);
};

class TObjetMultiNote : public TObjetGraphe {
public:
    TObjetMultiNote(TVyxGrapheBarre* graphe, int colonne, int index);
    ~TObjetMultiNote() override;
    void Paint() override;
    TLabelMultiNote* Libelle;
};

class TObjetMoyenneFond : public TObjetGraphe {
public:
    using TObjetGraphe::TObjetGraphe;
    void Paint() override;
};

// The shapes of one column.
struct TObjetListeObjetFils {
    ~TObjetListeObjetFils();
    std::vector<TObjetNote*> Notes;
    std::vector<TObjetMoyenneObjet*> Moyennes;
    std::vector<TObjetMultiNote*> MultiNotes;
    TObjetMoyenneFond* MoyenneFond = nullptr;
};

using TEvenementValeurGraphe = std::function<uint16_t(vcl::TObject* sender, int colonne, int noItem)>;

class TVyxGrapheBarre : public TVyxControlGrille {
public:
    explicit TVyxGrapheBarre(QWidget* parent = nullptr);
    ~TVyxGrapheBarre() override;

    vcl::TColor CouleurZoneFoncee = 0x6B6B6B, CouleurValeurFond = vcl::clBlack, CouleurInfoMultiNote = vcl::clAqua,
                CouleurFondMultiNote = vcl::clWhite, CouleurObjetMoyenne = vcl::clRed, CouleurLibelleFond = vcl::clWhite;
    vcl::TCursor CurseurObjetFils = vcl::crDefault;
    bool AvecMoyenneClasse = true, AvecZoneFoncee = true, AvecMultiNotes = true;

    std::function<TypeDecompteObjets(vcl::TObject*, int colonne)> SurInitialiserObjetFils;
    TEvenementValeurGraphe SurValeurHaute, SurValeurBasse, SurMoyenneClasse, SurValeurEleveColonne;
    std::function<int(vcl::TObject*, int colonne, int noItem)> SurNObjetNoteLie;
    std::function<int(vcl::TObject*, int colonne, int indice)> SurMaxValeursIdentiques;
    std::function<uint16_t(vcl::TObject*, int colonne, int noItem, int indice)> SurNombreValeurs;
    std::function<std::string(vcl::TObject*, int colonne, int numeroEleve)> SurNomEleve;
    std::function<vcl::TColor(vcl::TObject*, int colonne, int noItem)> SurCouleurObjet;
    std::function<std::string(vcl::TObject*, int colonne, int numeroObjet)> SurLibelleObjetMultinote;
    std::function<vcl::TColor(vcl::TObject*, int colonne, int numeroObjet)> SurCouleurLibelleObjetMultinote;
    std::function<uint16_t(vcl::TObject*, int colonne)> SurDebutZoneFoncee;
    std::function<std::string(vcl::TObject*, int colonne)> SurLibelleZoneFoncee;
    std::function<int(vcl::TObject*, int colonne)> SurNumeroLabelInfDeColonne;

    // Creates or frees each column's shapes to the counts its owner gives, then lays the chart out.
    void InitialiserObjetsFils();
    void CalculerLargeursObjets();
    int LargeurMultiNote() const { return g_; }
    int LargeurNote() const { return b_; }
    // Pixels from the bottom of the drawing area that a value covers.
    int HauteurValeur(uint16_t v) const;
    int HauteurTotale() const { return HauteurLigne() * NombreLignes(); }
    const TObjetListeObjetFils& Objets(int colonne) const { return *listes_.at(size_t(colonne)); }

    // Font heights shared by every bar chart, recomputed at each layout.
    static int HauteurPoliceNombres, HauteurPoliceMoyennes, HauteurPoliceNotes, HauteurPoliceNoms;

    void ApresRedimensionnement() override;

private:
    int LargeurGroupe(int colonne, int groupe) const;
    void Placer();
    void DessinerZoneFoncee(vcl::TCanvas& c);
    std::vector<std::unique_ptr<TObjetListeObjetFils>> listes_;
    int g_ = 52, b_ = 26;
};

} // namespace tvl
