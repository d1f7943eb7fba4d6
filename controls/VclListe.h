#pragma once
// The grid list with declared named columns: every column is declared once with its width, its drawing
// routines, its edit routine and its hint; the grid shows the shown columns in display order, the full
// order keeps every declared column, and entries walk the columns in a third order.
#include <map>
#include <string>
#include <vector>

#include "controls/ListesChainees.h"
#include "controls/VclGrille.h"

namespace tvl {

class TVyxStringList;

// Drawing routine of a column: draws on the list's canvas.
using TDessinColonne = std::function<void(TVyxCustomList* liste, int col, int row, vcl::TRect& rect, TListVyxDrawState state)>;
// Edit routine of a column: opens an in-place entry on the cell and tells how it ended.
using TEditionColonne =
    std::function<void(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer)>;

struct TColonneListe {
    int32_t numero = 0;
    int32_t largeur = 0;
    std::string nom;  // at most 30 characters
    bool peutAfficher = true;
    bool editable = true;
    TDessinColonne titre, creation, cellule;
    TEditionColonne edition;
    std::string hint;  // at most 255 characters
    NoeudListe* noeudComplet = nullptr;
    NoeudListe* noeudAffiche = nullptr;
};

class TVyxStringList : public TVyxCustomList {
public:
    explicit TVyxStringList(QWidget* parent = nullptr);
    ~TVyxStringList() override;

    int AjouterColonne(const std::string& nom, int largeur, TDessinColonne titre, TDessinColonne creation,
                       TDessinColonne cellule, TEditionColonne edition, const std::string& hint);
    void SupprimerColonnes();
    int LireNombreColonnes() const { return static_cast<int>(colonnes_.size()); }

    int LireNumeroColonne(const std::string& nom) const;
    std::string LireNomColonne(int numero) const;
    int LireNumeroColonneAffichee(int position) const;
    std::string LireNomColonneAffichee(int position) const;
    int LireNumeroColonneOrdre(int rang) const;
    int LireRangColonne(int numero) const;
    int LireRangColonneNommee(const std::string& nom) const;
    int LirePositionAfficheeColonne(int numero) const;
    bool EstColonneAffichee(int numero) const;
    bool EstColonneNommeeAffichee(const std::string& nom) const;
    bool EstColonneAffichable(int numero) const;
    bool EstColonneEditable(int numero) const;
    int LireLargeurColonne(int numero) const;
    int LargeurColonneAffichee(int col) override { return LireLargeurColonne(LireNumeroColonneAffichee(col + 1)); }
    int LireLargeurColonneNommee(const std::string& nom) const;
    int LireAbscisseColonneNommee(const std::string& nom) const;
    std::string LireNomColonneAbscisse(int x) const;
    int CalculerLargeurTotale() const;
    bool HintColonneRenseigne(int position) const;
    // The column's hint (stored, untrimmed), for the title hint.
    std::string LireHintColonneAffichee(int position) const;

    void EcrireLargeurColonne(int numero, int largeur);
    void EcrireLargeurColonneNommee(const std::string& nom, int largeur);
    void AfficherColonne(int numero, bool afficher);
    void AfficherColonneNommee(const std::string& nom, bool afficher);
    void DefinirColonneAffichable(int numero, bool permis);
    void DefinirColonneNommeeAffichable(const std::string& nom, bool permis);
    void DefinirColonneEditable(int numero, bool editable);
    void DefinirColonneNommeeEditable(const std::string& nom, bool editable);
    void DeplacerColonne(int numero, int rang);
    void DeplacerColonneNommee(const std::string& nom, int rang);
    void DefinirOrdreSaisie(int numero, int rang);
    int LireOrdreSaisie(int rang) const;
    void DefinirHintColonne(int position, const std::string& texte);
    void FusionnerCellule(const std::string& nom, int groupe, int ligneTitre);
    int EtendreCelluleFusionnee(const std::string& nom, int position, int ligneTitre, vcl::TRect& r);
    // When set, each member of a merged title is handed the merged rectangle, filled with the fixed
    // colour over the lines between the members; its drawer paints the whole title (its own cell is
    // RectangleCellule's). Left clear, each drawer gets its own cell and merges it itself.
    bool TitresFusionnesEntiers = false;

    vcl::TCursor HintCursor = 2;
    // The picture drawn at the left of the creation row with cbCustom.
    QImage ImageCreation;

    // ---- Engine steps ---------------------------------------------------------------------------
    void DessinerCellule(int col, int row, vcl::TRect& rect, TListVyxDrawState state) override;
    void EtendreCelluleFixe(int col, int row, vcl::TRect& r) override;
    void ColonneDeplacee(int from, int to) override;
    void LigneDeplacee(int from, int to) override;
    void LargeursColonnesChangees() override;
    int NombreColonnesSaisie() const override { return LireNombreColonnes(); }
    int ColonneGrilleDeRang(int rang) const override;
    bool ColonneGrilleEditable(int col) const override;
    void EditerColonne(int col, int row, TypeToucheDeValidation& touche, bool& continuer) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseLeave() override;

protected:
    void DebutBulleTitre(int x, int y) override;
    void MouvementBulleTitre(vcl::TShiftState s, int x, int y) override;
    void FinBulleTitre() override;

private:
    TColonneListe* Colonne(int numero) const;
    TColonneListe* ColonneNommee(const std::string& nom) const;
    TColonneListe* ColonneAffichee(int position) const;
    void ReconstruireColonnes();
    std::string TexteBulle(int col, int row) const;
    bool EstLigneTitre(int row) const;

    std::vector<TColonneListe*> colonnes_;  // by number − 1
    ListeChainee* ordreComplet_ = nullptr;
    ListeChainee* ordreAffiche_ = nullptr;
    std::vector<int> ordreSaisie_;
    std::map<std::string, int> groupes_;
    bool curseurBulle_ = false;
    // The merged rectangle being handed to a title drawer, which may merge it again unchanged.
    bool titreFusionneEnCours_ = false;
    int colTitreFusionne_ = -1, ligneTitreFusionne_ = -1;
    vcl::TRect rectTitreFusionne_;
};

} // namespace tvl
