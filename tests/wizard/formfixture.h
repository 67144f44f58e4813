#pragma once

#include "database/adoconnection.h"
#include "formteardown.h"
#include "platform/registry.h"
#include "startup/global.h"
#include "wizard/frmmdi.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// A loaded form over a product folder in a temporary directory, with the shared objects that
// Main creates (an unopened connection, the registry in a temporary store).
class FormFixture
{
public:
    FormFixture()
    {
        resetGlobal();
        Global &state = global();
        state.productDir = m_dir.filePath(QStringLiteral("Kontora")) + QLatin1Char('/');
        state.settings.makerHost = QStringLiteral("www.example.test");
        state.adoConn = std::make_unique<AdoConnection>();
        state.registry = std::make_unique<Registry>(m_dir.filePath(QStringLiteral("store.reg")));
    }
    ~FormFixture() { resetGlobal(); }
    FormFixture(const FormFixture &) = delete;
    FormFixture &operator=(const FormFixture &) = delete;

    // Creates and shows the form as Main does.
    frmMDI *show()
    {
        auto *form = new frmMDI;
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return nullptr;
        return form;
    }

private:
    QTemporaryDir m_dir;
};
