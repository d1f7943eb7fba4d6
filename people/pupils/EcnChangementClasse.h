#pragma once
// Les dialogues qui changent l'appartenance datée de l'élève courant à une classe ou à un groupe.
// Les notes déjà données doivent rester couvertes : seules sont proposées les dates entre le
// dernier devoir noté avant le changement et le prochain après, dans l'année scolaire.
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QTreeWidget>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "controls/NotesPourEcrans.h"

namespace tvl {

// Une date est posée entre 0 et kAucuneNoteApres exclus.
inline bool DatePosee(double d) { return d > 0 && d < kAucuneNoteApres; }

// Ce que partagent les deux dialogues : le sélecteur de date borné, les libellés d'information,
// le bouton qui supprime la date de sortie, Valider et Annuler.
class TFicheChangement : public QDialog {
public:
    explicit TFicheChangement(QWidget* parent);

    QDateEdit* SaisieDateChangement;
    QLabel* LabelNomEleve;
    QLabel* PanelNomEleve;
    QLabel* LabelAncienneClasse; // « Classe », « Groupe »...
    QLabel* PanelAncienneClasse;
    QLabel* LabelNouvelleClasse;
    QLabel* PanelNouvelleClasse;
    QLabel* LabelDateChangement;
    QLabel* LabelMessageAFaire;
    QLabel* LabelDateDernierDevoirNote;
    QLabel* LabelDateProchainDevoirNote;
    QLabel* LabelDateDernierDevoirGroupe;
    QLabel* LabelGroupesAffectes;
    QTreeWidget* ListeGroupesAffectes;
    QPushButton* BtnAnnulerSortie;
    QPushButton* BtnValider;
    QPushButton* BtnAnnuler;

    double DateMinimum = 0, DateMaximum = 0, DateChoisie = 0;
    bool ModeEntree = true, ModeDate = false, SortieSupprimable = false;

protected:
    // Bornes puis date choisie dans le sélecteur ; le bouton de suppression selon la règle.
    void PreparerSaisie();
    virtual void MettreAJourLibelles() = 0;
    virtual void AnnulerSortie() = 0;
    double PremierJour() const;
    double DernierJour() const;
};

class TFicheChangementClasse : public TFicheChangement {
public:
    explicit TFicheChangementClasse(QWidget* parent = nullptr);
    ~TFicheChangementClasse() override;

    uint32_t Eleve = 0;
    uint32_t ClasseDernierDevoir = 0, ClasseProchainDevoir = 0;
    uint32_t ClasseCourante = 0, ClasseCible = 0;
    double DateDernierDevoir = 0, DateProchainDevoir = 0;

    // Une ligne par groupe, dans l'ordre des groupes : la classe par laquelle il a été trouvé
    // (0 : trouvé par les deux classes) et la coche.
    struct GroupeAffecte {
        uint32_t Classe = 0;
        bool Coche = false;
    };
    std::map<uint32_t, GroupeAffecte> GroupesAffectes;
    bool GroupesConstruits = false;

    // L'élève courant change de classe (0 : il sort de sa classe) ; vrai quand validé.
    static bool ChangerEleveDeClasse(uint32_t classe);
    static bool ModifierDateEntree(uint32_t classe, double entree, double sortie);
    static bool ModifierDateSortie(uint32_t classe, double sortie, double entree);

    void AjouterGroupeAffecte(uint32_t groupe, uint32_t classe);
    void MettreAJourLibelles() override;

protected:
    void AnnulerSortie() override;

private:
    void ConstruireGroupes();
    void RemplirListeGroupes();
    void Disposer();
};

// L'instance laissée par le dernier appel, libérée au suivant.
extern TFicheChangementClasse* FicheChangementClasse;

void InitialiserChangementsClasse();
void FinaliserChangementsClasse();

} // namespace tvl
