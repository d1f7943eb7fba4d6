// The kinds and fields that fill the catalogue, in their declaration order. Every field is a string
// column; within a kind and a direction the declared positions run 1, 2, 3... in the order of the
// rows, skipping the fields that do not exist for that direction, one slot per kind.
#include <span>

#include "imports/texte/ListeDonneesImportExport.h"

namespace tvl {

namespace {

constexpr uint8_t kChampsCatImport = 1;
constexpr uint8_t kChampsCatExport = 2;

struct TLigneChampCatalogue {
    int32_t ident;
    const char* nom;
    const char* cleLibelleStd;
    const char* cleLibelle;
    uint8_t sens;        // directions the field exists for
    uint8_t obligatoire; // directions it is mandatory for
    int32_t largeur;
};

struct TGenreCatalogue {
    int32_t ident;
    const char* nom;
    const char* cleLibelle;
    bool import;
    bool export_;
    std::span<const TLigneChampCatalogue> champs;
};

constexpr TGenreCatalogue kGenresCatalogue[] = {
    {0, "MATIERE", "TvlImportExportMatiere", true, true, {}},
    {1, "PROFESSEUR", "TvlImportExportProfesseur", true, true, {}},
    {2, "CLASSE", "TvlImportExportClasse", true, true, {}},
    {3, "GROUPECLASSE", "TvlImportExportGroupeClasse", true, true, {}},
    {4, "ELEVE", "TvlImportExportEleve", true, true, {}},
    {10, "GROUPEELEVE", "TvlImportExportGroupeEleve", true, false, {}},
    {5, "Services", "TvlImportExportServices", true, true, {}},
    {6, "NOTES", "TvlImportExportNotes", false, true, {}},
    {7, "ORIENTATIONs", "TvlImportExportOrientations", false, true, {}},
    {8, "SEQUENCE", "TvlImportExportSequence", false, true, {}},
    {9, "RESPONSABLES", "TvlImportExportResponsables", false, true, {}},
    {11, "MAITRESDESTAGE", "TvlImportExportMaitresDeStage", true, true, {}},
    {12, "ENTREPRISE", "TvlImportExportEntreprises", true, true, {}},
    {13, "PERSONNEL", "TvlImportExportPersonnel", true, true, {}},
    {14, "INSPECTEUR", "TvlImportExportInspecteur", true, true, {}},
    {15, "ABSENCES", "TvlImportExportAbsence", false, true, {}},
    {17, "RETARDS", "TvlImportExportRetard", false, true, {}},
    {16, "ABSENCES REPAS", "TvlImportExportAbsenceRepas", false, true, {}},
    {18, "DISPENSE", "TvlImportExportDispense", false, true, {}},
    {19, "CahierDeTextes", "TvlImportExportCahierDeTextes", false, true, {}},
    {20, "Infirmerie", "TvlImportExportInfirmeries", false, true, {}},
};

} // namespace

void DeclarerDonnees(TListeDonneesImportExportTVL& liste) {
    for (const TGenreCatalogue& g : kGenresCatalogue) {
        TDonneeImportExport* donnee = liste.AjouterDonnee(g.ident, g.nom, g.cleLibelle, g.import, g.export_);
        int32_t positionImport = 0, positionExport = 0;
        for (const TLigneChampCatalogue& l : g.champs) {
            const bool imp = l.sens & kChampsCatImport, exp = l.sens & kChampsCatExport;
            const bool oblImp = l.obligatoire & kChampsCatImport, oblExp = l.obligatoire & kChampsCatExport;
            if (imp && exp)
                donnee->DeclarerChamp(l.ident, false, l.nom, l.cleLibelleStd, l.cleLibelle,
                                      kTypeValeurChaineImportExport, oblImp, oblExp, nullptr, nullptr, l.largeur,
                                      {++positionImport}, {++positionExport});
            else if (imp)
                donnee->DeclarerChampImport(l.ident, false, l.nom, l.cleLibelleStd, l.cleLibelle,
                                            kTypeValeurChaineImportExport, oblImp, nullptr, {++positionImport});
            else if (exp)
                donnee->DeclarerChampExport(l.ident, false, l.nom, l.cleLibelleStd, l.cleLibelle,
                                            kTypeValeurChaineImportExport, oblExp, nullptr, l.largeur,
                                            {++positionExport});
        }
    }
}

} // namespace tvl
