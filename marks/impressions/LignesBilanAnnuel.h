#pragma once
// The line document of the annual review printout: one fixed-size line per printed row, in printing
// order, with the page breaks already laid as empty lines. The builder reads one pupil's review
// through a source (the pupil appraisal screen in the program, a small fake in the tests), so the
// page arithmetic does not depend on a screen being there.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// Line kinds.
enum : uint8_t {
    kBaVide = 0,
    kBaEleve = 1,
    kBaClasse = 2,
    kBaTitreSection = 3,
    kBaAvantEntetes = 4,
    kBaEntetes = 5,
    kBaService = 6,
    kBaEnseignant = 7,
    kBaClasseService = 8,
    kBaMoyennesEleve = 9,
    kBaTitreMoyennes = 10,
    kBaGeneraleSuivie = 11,
    kBaGeneraleDerniere = 12,
    kBaAbsencesEntete1 = 13,
    kBaAbsencesEntete2 = 14,
    kBaAbsencesEntete3 = 15,
    kBaAbsencesPeriode = 16,
    kBaOrientationHaut = 17,
    kBaOrientationEntetes = 18,
    kBaOrientationBas = 19,
    kBaVoeu1 = 20,  // 20 to 23: wishes 1 to 4 of one period
};

struct LigneBilanAnnuelImp {
    uint32_t Numero;
    int32_t NombrePeriodes;
    uint8_t Genre;
    std::array<ShortString<200>, 10> Textes;  // text k belongs to column k (index k - 1)
    int32_t PositionRegroupement;
    uint8_t FinRegroupement;
    int32_t NombreRegroupement;
    ShortString<20> NomRegroupement;
};

// Where the values go for a period count and the review's options: the columns (1-based) of the
// annual average and of the rank (0 when not printed) and the first column of the appraisal, which
// runs to column 10.
struct ColonnesBilanAnnuel {
    int32_t Annuelle = 0;
    int32_t Rang = 0;
    int32_t Appreciation = 0;
};
ColonnesBilanAnnuel ColonnesValeursBilanAnnuel(int32_t periodes, uint8_t options);

// The rows a page must hold for a service block to start under the eight header rows; below it the
// page checks can never be met.
uint32_t LignesMinimalesBilanAnnuel(uint8_t options);

// One absence line of a period (already formatted).
struct AbsencesPeriodeImp {
    std::string Libelle, DemiJournees, Justifiees, NonJustifiees, Retards;
};

// What the builder reads of the pupil currently shown. Averages come as their mark texts; k runs
// over the periods 1..P and P + 1 is the year.
class SourceBilanAnnuelImp {
public:
    virtual ~SourceBilanAnnuelImp() = default;
    virtual std::string TexteEleve() = 0;
    virtual std::string LibelleAnnee() = 0;
    // "Classe : 3A (4 élèves)" as the page header writes it.
    virtual std::string TexteClasse() = 0;
    virtual std::string TexteComboClasse() = 0;
    virtual uint8_t GenreNotationClasse() = 0;
    virtual uint8_t Options() = 0;
    // The shown rows in the printing order; AllerLigne makes row i (1-based) current.
    virtual uint32_t NombreLignes() = 0;
    virtual bool AllerLigne(uint32_t i) = 0;
    virtual bool LigneAffichee() = 0;
    virtual int32_t PositionRegroupement() = 0;
    virtual int32_t Rang() = 0;
    virtual int32_t NombreLignesAppreciation() = 0;
    virtual bool AfficherEnseignant() = 0;
    virtual std::string LibelleMatiere() = 0;
    virtual std::string Enseignant() = 0;
    virtual std::string MoyenneEleve(int k) = 0;
    virtual std::string MoyenneClasse(int k) = 0;
    virtual std::string Appreciation(int n) = 0;
    virtual std::string Regroupement() = 0;
    // quelle: 0 the pupil, 1 the class, 2 the highest, 3 the lowest.
    virtual std::string MoyenneGenerale(int quelle, int k) = 0;
    virtual uint32_t RangGeneral() = 0;
    // The pupil's absence figures, one line per period of his class.
    virtual std::vector<AbsencesPeriodeImp> Absences() = 0;
    // The wish of that rank and kind: its orientation and speciality, and its opinion; false when
    // there is none.
    virtual bool Voeu(uint32_t rang, uint8_t type, std::string& libelle, std::string& avis) = 0;
};

// Builds the line document into a temporary table (index 1 on the line number).
class ConstructeurBilanAnnuel {
public:
    ConstructeurBilanAnnuel(TTableStockage* lignes, uint32_t lignesParPage, SourceBilanAnnuelImp& source, bool avecAbsences,
                            bool avecOrientations);

    // One pupil's review from the current page position.
    void AjouterBilanAnnuelEleve();
    // Empty lines up to the end of the page (a whole page when the page has just begun).
    void CompleterPageBilanAnnuel();

    uint32_t NombreLignes() const { return n_; }
    int32_t NombrePeriodes() const { return periodes_; }

    // The steps, public for the tests of the page arithmetic.
    bool DepasseFinDePageBilanAnnuel(uint32_t a) const;
    void ReserverLignesBilanAnnuel(uint32_t a);
    void ReserverLignesTableauBilanAnnuel(uint32_t a);
    void AjouterEntetePageBilanAnnuel();
    void AjouterEnteteTableauBilanAnnuel();
    void AjouterServicesBilanAnnuel();
    void AjouterAbsencesBilanAnnuel();
    void AjouterOrientationsBilanAnnuel();

private:
    LigneBilanAnnuelImp& Ligne();
    void ViderLigneBilanAnnuel();
    void Commencer(uint8_t genre);
    void Texte(int colonne, const std::string& texte);
    void Ajouter();
    void AjouterLigne(uint8_t genre, const std::string& texte1 = {});
    void AjouterLigneVideBilanAnnuel();
    void MarquerFinRegroupement(int32_t nombre);
    uint32_t Position() const { return r_ ? n_ % r_ : 0; }

    TTableStockage* lignes_;
    uint32_t r_;
    SourceBilanAnnuelImp& source_;
    bool avecAbsences_, avecOrientations_;
    uint32_t n_ = 0;
    int32_t periodes_ = 0;
};

// Line n of the document made current; false when there is none.
bool LireLigneBilanAnnuel(TTableStockage* lignes, uint32_t numero);
// A new empty line document.
TTableStockage* CreerDocumentBilanAnnuel();

} // namespace tvl
