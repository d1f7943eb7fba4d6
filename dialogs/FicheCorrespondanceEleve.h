#pragma once
// L'écran des élèves proposés par une importation : à gauche l'identité du fichier, à droite celle
// de l'élève de la base, et entre les deux la marque oui/non que l'utilisateur bascule (clic, ou
// espace sur la ligne). L'écran ne se ferme que par sa validation, qui applique les choix.
#include <QTableWidget>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/personnes/CorrespondancesEleves.h"

namespace tvl {

class TFicheCorrespondanceEleve : public vcl::TForm {
public:
    explicit TFicheCorrespondanceEleve(ModeCorrespondanceEleves mode, QWidget* owner = nullptr);
    // Libère la table des correspondances et les données mises de côté.
    ~TFicheCorrespondanceEleve() override;

    vcl::TLabel* PanelTitre;
    vcl::TLabel* LabelIdentite;
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TLabel* Label3;
    vcl::TLabel* Label4;
    QTableWidget* Liste;
    vcl::TButton* BtnValider;

    static constexpr int kColonneOuiNon = 4;

    // Bascule l'acceptation de la ligne (rang dans la liste, en partant de 0) et la redessine.
    void BasculerLigne(int rang);
    void BtnValiderClick();

    // Ce que la validation a réglé, et ce qu'elle signale.
    std::vector<IssueCorrespondanceEleve> Issues;
    std::vector<SignalementCorrespondanceEleve> Signalements;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Remplir();
    void RemplirLigne(int rang);
    ModeCorrespondanceEleves mode_;
    std::vector<uint32_t> lignes_; // dans l'ordre de l'index
    bool valide_ = false;
    // une fiche laissée ouverte par une passe précédente ne libère pas les tables que la suivante a remplies
    bool libererTables_ = true;

public:
    bool Validee() const { return valide_; }
    void LaisserTables() { libererTables_ = false; }
};

extern TFicheCorrespondanceEleve* FicheCorrespondanceEleve;

struct BilanCorrespondanceEleves {
    int Resultat = 0;
    std::vector<IssueCorrespondanceEleve> Issues;
    std::vector<SignalementCorrespondanceEleve> Signalements; // depuis la création de la table
};

// Montre l'écran (modal) pour les lignes de la table et rend ce que la validation a réglé ;
// l'instance reste inscrite parmi les fiches ouvertes jusqu'à la prochaine oisiveté.
BilanCorrespondanceEleves MettreEnCorrespondanceEleves(ModeCorrespondanceEleves mode);

} // namespace tvl
