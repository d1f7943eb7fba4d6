/*
 * Declares a grid chart that keeps its layout settings, scroll position and one record per column,
 * and leaves titles, colours and widths to std::function members. Public events answer for texts
 * and colours; protected hooks let a descendant decide column widths, upper titles and what is
 * painted behind the content. The drawing area is a separate child control holding a pointer back
 * to its chart, which paints through DessinerZoneGraphique on the canvas passed in. When the
 * answers of its hooks change, a descendant calls Disposer, as TVyxGrapheBarre does once its
 * shapes are created.
 */
#pragma once
// The base of the result charts: a drawing area divided into columns and into the lines of a value
// scale, line titles in a left margin, one or two rows of column titles in a bottom margin, scroll bars
// when the columns or lines do not fit, and a message when there is nothing to draw. It paints only the
// background and the grid; a descendant brings the content through the protected hooks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TVyxControlGrille;

// A chart title: vertically centred, right-aligned, Arial.
class TLibelleGraphe : public vcl::TLabel {
public:
    explicit TLibelleGraphe(QWidget* parent);
    void Paint() override;
};
TLibelleGraphe* CreerLibelleGraphe(TVyxControlGrille* graphe, QWidget* parent);

// The drawing area: painted by its chart.
class TVyxControlGraphique : public vcl::TCustomControl {
public:
    TVyxControlGraphique(TVyxControlGrille* graphe, QWidget* parent);
    void Paint() override;
    void DblClick() override;

private:
    // Plain back pointer to the chart, with no ownership: the chart must outlive its drawing area.
    TVyxControlGrille* graphe_;
};

class TObjetColonne {
public:
    TObjetColonne(int index, TLibelleGraphe* libelleInf) : LibelleInf(libelleInf), Index(index) {}
    ~TObjetColonne();
    // Copying is forbidden because two copies would hold the same raw label pointers while the
    // class has its own destructor.
    TObjetColonne(const TObjetColonne&) = delete;
    TObjetColonne& operator=(const TObjetColonne&) = delete;
    TLibelleGraphe* LibelleInf;
    int Index;
    // One column can carry several upper titles but a single lower one; the bar chart, for
    // example, asks for one upper title per group of bars.
    std::vector<TLibelleGraphe*> LibellesSup;
    int X = 0, Largeur = 0;
};

using TEvenementTitreLigne = std::function<std::string(vcl::TObject* sender, int ligne)>;
using TEvenementTitreColonne = std::function<std::string(vcl::TObject* sender, int colonne, int numeroLabel)>;
using TEvenementCouleurTitre = std::function<vcl::TColor(vcl::TObject* sender, int colonne, int numeroLabel)>;
using TEvenementCouleurColonne = std::function<vcl::TColor(vcl::TObject* sender, int colonne)>;

class TVyxControlGrille : public TVyxCustomPanel {
public:
    explicit TVyxControlGrille(QWidget* parent = nullptr);
    ~TVyxControlGrille() override;

    // ---- Properties ---------------------------------------------------------------------------
    int MargeGauche() const { return margeGauche_; }
    void SetMargeGauche(int v);
    int MargeBasse() const { return margeBasse_; }
    void SetMargeBasse(int v);
    // The count is the size of colonnes_ itself, so there is no second number to keep in step when
    // columns are added or removed.
    int NombreColonnes() const { return static_cast<int>(colonnes_.size()); }
    void SetNombreColonnes(int n);
    int LargeurColonneDefaut() const { return largeurDefaut_; }
    void SetLargeurColonneDefaut(int v);
    int MinLargeurColonne() const { return minLargeur_; }
    void SetMinLargeurColonne(int v);
    int MaxColonnesVisibles() const { return maxColonnesVisibles_; }
    void SetMaxColonnesVisibles(int v);
    int NombreLignes() const { return nombreLignes_; }
    void SetNombreLignes(int v);
    int LignesVisibles() const { return lignesVisibles_; }
    void SetLignesVisibles(int v);
    int MaxLignesVisibles() const { return maxLignesVisibles_; }
    void SetMaxLignesVisibles(int v);
    int HauteurLigne() const { return hauteurLigne_; }
    void SetHauteurLigne(int v);
    int MinHauteurLigne() const { return minHauteurLigne_; }
    void SetMinHauteurLigne(int v);
    bool DblLabelColonne() const { return dblLabel_; }
    void SetDblLabelColonne(bool v);
    vcl::TCursor CurseurZoneCliente() const;
    void SetCurseurZoneCliente(vcl::TCursor c);
    bool FondDegrade = true;

    // ---- Events -------------------------------------------------------------------------------
    TEvenementTitreLigne SurTitreLigne;
    TEvenementTitreColonne SurTitreColSup, SurTitreColInf, SurAccederTexteCentre;
    TEvenementCouleurTitre SurCouleurTitreSup, SurCouleurTitreInf, SurCouleurFontLabelSup;
    TEvenementCouleurColonne SurCouleurColonne;
    std::function<vcl::TColor(vcl::TObject* sender)> SurCouleurOrigine;
    std::function<std::string(vcl::TObject* sender)> SurMessageGrapheVide;
    // Raised by the shapes of a descendant. In the bar chart numeroObjet is the bar's index in the
    // whole column, counted across its groups.
    std::function<void(vcl::TObject* sender, int colonne, int numeroObjet)> OnDblClickObjet;

    // ---- Operations ---------------------------------------------------------------------------
    // x and width of a column, 0 beyond the last.
    int PositionColonne(int colonne) const;
    int LargeurColonne(int colonne) const;
    void Disposer();
    void DessinerZoneGraphique(vcl::TCanvas& c);
    int PremiereColonneVisible() const { return premiereColonne_; }
    int PremiereLigneVisible() const { return premiereLigne_; }
    void DefinirPremiereColonneVisible(int c);
    void DefinirPremiereLigneVisible(int l);

    // ---- Child controls -----------------------------------------------------------------------
    TVyxCustomPanel* PanelTitresColonnes() const { return titresColonnes_; }
    TVyxCustomPanel* PanelTitresLignes() const { return titresLignes_; }
    TVyxCustomPanel* PanelClient() const { return client_; }
    TVyxControlGraphique* ZoneGraphique() const { return zone_; }
    vcl::TScrollBar* BarreVerticale() const { return barreV_; }
    vcl::TScrollBar* BarreHorizontale() const { return barreH_; }
    // at() checks the index: a negative one becomes a huge size_t and throws std::out_of_range
    // instead of reading outside the vector. Colonne does the same.
    TLibelleGraphe* TitreLigne(int i) const { return titresLigne_.at(static_cast<size_t>(i)); }
    // The chart keeps ownership. The pointer stays good while other columns are added, since the
    // vector moves unique_ptrs and leaves the objects in place, but it dies with its column.
    TObjetColonne* Colonne(int i) const { return colonnes_.at(static_cast<size_t>(i)).get(); }

    // An override has to end by calling this one. Anything the width hook depends on must be up to
    // date before that call, which is why the bar chart recomputes its bar widths first.
    void ApresRedimensionnement() override;

protected:
    // Hooks of the descendants; an absent one gives the default.
    std::function<void(vcl::TObject*, int nouveauNombre)> SurChangementNombreColonnes;
    // The hooks are empty while the base constructor runs, because a descendant can set them only
    // afterwards; a descendant must therefore catch up on its own with columns that already exist.
    vcl::TNotifyEvent SurApresDisposition;
    std::function<int(vcl::TObject*, int colonne)> SurLargeurColonne;
    std::function<void(vcl::TObject*, vcl::TCanvas&)> SurDessinerFond;
    std::function<int(vcl::TObject*, int colonne)> SurNombreLibellesSup;
    std::function<int(vcl::TObject*, int colonne, int libelle)> SurLargeurLibelleSup;
    // Returns the left edge in the same coordinates as PositionColonne; the bar chart starts from
    // that position and adds the widths of the preceding groups.
    std::function<int(vcl::TObject*, int colonne, int libelle, int hauteur, int largeur)> SurPositionLibelleSup;
    std::function<int(vcl::TObject*, int colonne)> SurColonneLibelleInf;

private:
    int LargeurClientDisponible() const;
    int HauteurClientDisponible() const;
    int LargeurTotale() const;
    void ReconstruireTitresLignes();
    void PlacerDecalage();
    void PlacerZone();
    void Defiler();

    TVyxCustomPanel* titresColonnes_;
    TVyxCustomPanel* titresLignes_;
    TVyxCustomPanel* client_;
    TVyxControlGraphique* zone_;
    vcl::TScrollBar* barreV_;
    vcl::TScrollBar* barreH_;
    std::vector<TLibelleGraphe*> titresLigne_;
    std::vector<std::unique_ptr<TObjetColonne>> colonnes_;
    int margeGauche_ = 20, margeBasse_ = 30, largeurDefaut_ = 50, minLargeur_ = 50, maxColonnesVisibles_ = 12;
    // With these defaults the scale is 20 lines of 15 pixels, so 300 pixels high in all.
    int nombreLignes_ = 20, lignesVisibles_ = 20, maxLignesVisibles_ = 20, hauteurLigne_ = 15, minHauteurLigne_ = 15;
    bool dblLabel_ = true;
    int premiereColonne_ = 0, premiereLigne_ = 0;
    int decalage_ = 0;
    int colonneRetenue_ = 0, ligneRetenue_ = 0;
    bool enDisposition_ = false;
    bool construit_ = false;
};

} // namespace tvl
