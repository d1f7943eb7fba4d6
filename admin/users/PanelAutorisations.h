#pragma once
// Le panneau des droits d'un groupe, à droite de l'écran des utilisateurs : une liste de
// catégories et, pour la catégorie choisie, sa page de cases à cocher.
#include <QWidget>
#include <cstdint>

namespace tvl {

// Ce que la liste des groupes a de sélectionné : rien, la ligne d'un groupe ou celle d'un de ses
// utilisateurs (numéros d'enregistrement des tables de la base des utilisateurs).
struct SelectionAutorisations {
    enum class Genre { Aucun, Groupe, Utilisateur };
    Genre genre = Genre::Aucun;
    uint32_t NumeroGroupe = 0;
    uint32_t NumeroUtilisateur = 0;
};

class TPanelAutorisations : public QWidget {
public:
    explicit TPanelAutorisations(QWidget* parent = nullptr);

    // Remplit la liste des catégories du genre de liste donné (1 : groupes d'administration et de
    // modification).
    void ActualiserCategories(int genreListe);
    // Relit les droits du groupe sélectionné ; sans groupe, le panneau se cache.
    void ActualiserAutorisations(const SelectionAutorisations& selection);
};

} // namespace tvl
