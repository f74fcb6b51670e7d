// Starts the program: hands the two windows to the runtime, shows the main one
// and runs until the program ends.

#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "programinfo.h"
#include "runtime.h"

#include <optional>

int main(int argc, char *argv[])
{
    forms::Runtime runtime(argc, argv, programInfo());
    forms::Session &session = runtime.session();

    forms::FormRef<Frm2> frm2(session);
    std::optional<Frm1> frm1;
    try {
        frm1.emplace(session, frm2);
    } catch (const forms::RuntimeError &error) {
        session.reportError(error);
        return 1;
    }
    frm1->showForm();
    return runtime.run();
}
