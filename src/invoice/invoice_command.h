#pragma once

// The commands of the full tax invoice window, its boxes that open for editing included.
enum class InvoiceCommand {
    NewInvoice,            // 1.1, toolbar AddNew
    ChooseBill,            // 1.2, button "ใบกำกับฯ อย่างย่อ"
    PickCustomerByCode,    // 1.3
    PickCustomerByName,    // 1.4
    FindByNumber,          // 1.5
    FindOfCustomer,        // 1.6
    PrintToPrinter,        // 1.7
    SupervisorUnlock,      // 1.8
    Close,                 // X., toolbar Close
    PrintBlankPaper,       // toolbar TaxInvoice1
    PrintForm,             // toolbar TaxInvoice2
    PrintReceipt,          // toolbar Receipt
    SearchAll,             // toolbar Search
    DeleteLine,            // line toolbar Delete
    SaveLines,             // line toolbar Save
    NewCustomer,           // line toolbar Customer: the customer register in pick mode
    PickCustomerFromList,  // button "เลือกลูกค้า"
    EditVat,               // the VAT button and the VAT rate box
    EditRemarks,           // remark and payment-terms boxes
    EditNotes,             // line notes in the grid
    EditQuantities,        // quantities in the grid
    EditDiscount,          // discount percent and amount boxes
    EditBillNumber,        // the covered-bill box
};
