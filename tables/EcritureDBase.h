#pragma once
// Writing of dBase III table files (.DBF), the mirror of tables/LectureDBase.h: the fields are
// declared, then a callback fills one record of spaces at a time through the typed writers. Text
// goes into the file in the OEM code page (850). A file written over is kept as ".BAK".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/LectureDBase.h"

namespace tvl {

enum class TypeChampDBase : uint8_t { Date, Logique, Memo, Chaine, Nombre };

class EcritureDBase {
public:
    explicit EcritureDBase(std::string chemin);

    // Appends a field: its name cut to 10 characters, its length and decimals as given. Throws
    // EchecDBase when the header or the record would grow past what the format counts.
    void AjouterChamp(const std::string& nom, TypeChampDBase type, uint8_t longueur, uint8_t decimales = 0);

    // Builds the table (header, descriptors, then enregistrement called on a record of spaces until it
    // answers True, each False writing one record; an empty callback writes none) beside the file and
    // puts it in place; a file already there stays under the same name with ".BAK" (an older ".BAK" is
    // lost). Throws EchecDBase when the file cannot be created or written: the old file is then whole
    // and nothing is left beside it.
    void Ecrire(const std::function<bool(EcritureDBase&)>& enregistrement);
    // The same table's bytes, for a caller that puts several files in place together.
    std::string Construire(const std::function<bool(EcritureDBase&)>& enregistrement);

    // Writers of the current record by the field's exact name: a missing field is reported through
    // SignalerErreurDBase and nothing is written; a field of another type throws EchecDBase. The text
    // is cut at the field's length.
    void EcrireChaine(const std::string& nom, const std::string& valeur);          // C
    // Fixed notation, the field's decimals, "." whatever the settings, right-aligned; cut on the
    // right when longer than the field.
    void EcrireNombre(const std::string& nom, double valeur);                      // N
    void EcrireDate(const std::string& nom, TDateTime valeur);                     // D, "yyyymmdd"; blank when 0 or below
    void EcrireDateHeure(const std::string& nom, TDateTime valeur);                // D, "yyyymmddhhnnsszzz"
    void EcrireTexte(const std::string& nom, const std::string& texte);            // any type, as given

    const std::string& Nom() const { return nom_; }
    // The file is created readable by its owner only.
    void SetProprietaireSeul(bool v) { proprietaireSeul_ = v; }
    const std::vector<ChampDBase>& Champs() const { return champs_; }
    // Records written so far; the current record's number from 1 inside the callback.
    int32_t NombreEnregistrements() const { return nombre_; }
    int32_t EnregistrementCourant() const { return numero_; }

private:
    const ChampDBase* Acceder(const std::string& nom, char type, const char* cleType) const;
    void Ranger(const ChampDBase& c, const std::string& texte);

    std::string nom_;
    std::vector<ChampDBase> champs_;
    std::vector<uint8_t> tampon_{' '};
    uint32_t longueurEntete_ = 34;
    int32_t nombre_ = 0, numero_ = 0;
    bool proprietaireSeul_ = false;
};

} // namespace tvl
